// The entry listing on the test machine: what it writes, where lines end, and which blocks it
// searches.
#include "dict/listing.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "dict/list_line.h"
#include "dict/syllable.h"
#include "support/test_machine.h"
#include "tests/dict/expected_screen.h"
#include "tests/dict/fixture_file.h"
#include "text/unicode.h"

namespace vantole {
namespace {

struct Listed {
  bool found;
  int column;
};

// Lists `word` from the top left of an empty screen.
Listed List(TestMachine& test, Dictionary& dictionary, std::string_view word, int column = 3) {
  const Text text = FromUtf8(word).value();
  const SyllableCode code = EncodeSyllable(dictionary.rhymes, text);
  bool found = false;
  test.Run([&] { found = ListEntries(dictionary.blocks, dictionary.rhymes, text, code, column); });
  return {found, column};
}

TEST(ListEntries, PrintsTheWorkedExampleOfLa) {
  Dictionary dictionary = LoadFixture(WorkedExampleFile());
  TestMachine test;
  const Listed listed = List(test, dictionary, "lả");
  EXPECT_TRUE(listed.found);
  EXPECT_EQ(listed.column, 18);
  EXPECT_EQ(test.UntrimmedRows(), ExpectedScreen({
                                      " - mềm mại lả",
                                      " - lả (yếu), lả (ngả nghiêng)",
                                      " - lả lơi, lả lướt",
                                      " - ẻo lả, mệt lả,",
                                  }));
  // The list of compounds ending in lả is left open after its last ", ".
  EXPECT_EQ(test.CursorColumn(), 19);
  EXPECT_EQ(test.CursorRow(), 4);
}

TEST(ListEntries, ACodeWithoutEntriesPrintsNothing) {
  Dictionary dictionary = LoadFixture(WorkedExampleFile());
  TestMachine test;
  const Listed listed = List(test, dictionary, "lã", 3);
  EXPECT_FALSE(listed.found);
  EXPECT_EQ(listed.column, 3);
  EXPECT_EQ(test.ScreenText(), "");
  EXPECT_EQ(test.CursorColumn(), 1);
}

// Rhymes and words of the small dictionaries below.
FixtureFile Words() {
  return {.rhymes = ByteOrder({"a", "ả", "ã", "o", "ỏ"})};
}

TEST(ListEntries, SearchesTheBlocksOfTheFirstLetterAndTheLastBlock) {
  FixtureFile file = Words();
  file.blocks = {
      {"l", {file.EntryOf(EntryKind::kPhrase, "lả", {"la"})}},
      {"b", {file.EntryOf(EntryKind::kPhrase, "lả", {"bo"})}},
      {"l", {file.EntryOf(EntryKind::kPhrase, "lả", {"lo"})}},
      {"x", {file.EntryOf(EntryKind::kPhrase, "lả", {"bỏ"})}},
  };
  Dictionary dictionary = LoadFixture(file);
  TestMachine test;
  EXPECT_TRUE(List(test, dictionary, "lả").found);
  EXPECT_EQ(test.ScreenText(), " - la lả\n - lo lả\n - bỏ lả\n");
  EXPECT_EQ(dictionary.blocks.slots[3].key_letter, 'l');

  TestMachine other;
  EXPECT_FALSE(List(other, dictionary, "bả").found);
  EXPECT_EQ(dictionary.blocks.slots[3].key_letter, 'b');
}

TEST(ListEntries, AWordOfNoBlockIsLookedForInTheLastBlockAlone) {
  FixtureFile file = Words();
  file.blocks = {{"b", {file.EntryOf(EntryKind::kPhrase, "ả", {"bo"})}},
                 {"b", {file.EntryOf(EntryKind::kPhrase, "ả", {"la"})}}};
  Dictionary dictionary = LoadFixture(file);
  TestMachine test;
  EXPECT_TRUE(List(test, dictionary, "ả").found);
  EXPECT_EQ(test.ScreenText(), " - la ả\n");
}

TEST(ListEntries, GlossesShareOneLineAcrossBlocks) {
  FixtureFile file = Words();
  file.blocks = {{"l", {file.EntryOf(EntryKind::kGloss, "lả", {"bo"})}},
                 {"b", {file.EntryOf(EntryKind::kPhrase, "bỏ", {"la"})}},
                 {"l", {file.EntryOf(EntryKind::kGloss, "lả", {"la", "lo"})}}};
  Dictionary dictionary = LoadFixture(file);
  TestMachine test;
  List(test, dictionary, "lả");
  EXPECT_EQ(test.ScreenText(), " - lả (bo), lả (la lo)\n");
  EXPECT_EQ(test.CursorRow(), 2);
}

TEST(ListEntries, EntriesWithoutListedCodes) {
  FixtureFile file = Words();
  file.blocks = {
      {"l",
       {file.EntryOf(EntryKind::kHeadFirst, "lả"), file.EntryOf(EntryKind::kPhrase, "lả"),
        file.EntryOf(EntryKind::kHeadFirst, "lả", {"lo"})}}};
  Dictionary dictionary = LoadFixture(file);
  TestMachine test;
  EXPECT_TRUE(List(test, dictionary, "lả").found);
  EXPECT_EQ(test.ScreenText(), " - lả\n - lả\n - lả lo\n");
}

TEST(ListEntries, WrapsAListBeforeTheEightiethColumn) {
  // Items "lả xa, " of 7 characters: ten of them fill the line to 73, the eleventh ends at 80.
  FixtureFile file = Words();
  const FixtureEntry item = file.EntryOf(EntryKind::kHeadFirst, "lả", {"la"});
  file.blocks = {{"l", {{EntryKind::kHeadFirst, item.head, std::vector(12, item.listed[0])}}}};
  Dictionary dictionary = LoadFixture(file);
  TestMachine test;
  List(test, dictionary, "lả");
  std::string first = " -";
  for (int i = 0; i < 10; ++i) first += " lả la,";
  EXPECT_EQ(test.UntrimmedRows(), ExpectedScreen({first, "   lả la, lả la"}));
  EXPECT_EQ(test.CursorRow(), 3);
}

TEST(PlaceItem, KeepsAnItemOnTheLineWhileItEndsByColumn79) {
  const struct {
    int item_length;
    int row;
    int column_after;
  } cases[] = {{7, 1, 79}, {8, 2, 11}, {1, 1, 73}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item_length);
    TestMachine test;
    int column = 72;
    test.Run([&] {
      WriteText(Text(72, '-'));
      PlaceItem(Text(static_cast<std::size_t>(c.item_length), 'x'), column);
    });
    EXPECT_EQ(column, c.column_after);
    EXPECT_EQ(test.CursorRow(), c.row);
    EXPECT_EQ(test.CursorColumn(), c.column_after + 1);
  }
}

TEST(ListEntries, EndsAListOfCompoundsThatAnotherEntryOfTheWordFollows) {
  FixtureFile file = Words();
  file.blocks = {
      {"l",
       {file.EntryOf(EntryKind::kHeadLast, "lả", {"la"}),
        file.EntryOf(EntryKind::kPhrase, "lả", {"lo"}), file.EntryOf(EntryKind::kHeadLast, "lả"),
        file.EntryOf(EntryKind::kHeadLast, "lả", {"bo", "bỏ"})}}};
  Dictionary dictionary = LoadFixture(file);
  TestMachine test;
  const Listed listed = List(test, dictionary, "lả");
  EXPECT_EQ(test.UntrimmedRows(),
            ExpectedScreen({" - la lả", " - lo lả", " -", " - bo lả, bỏ lả,"}));
  EXPECT_EQ(listed.column, 17);

  FixtureFile closed = Words();
  closed.blocks = {{"l",
                    {closed.EntryOf(EntryKind::kHeadLast, "lả", {"la"}),
                     closed.EntryOf(EntryKind::kGloss, "lả", {"lo"})}}};
  Dictionary closed_dictionary = LoadFixture(closed);
  TestMachine closed_test;
  EXPECT_EQ(List(closed_test, closed_dictionary, "lả").column, 3);
  EXPECT_EQ(closed_test.ScreenText(), " - la lả\n - lả (lo)\n");
}

}  // namespace
}  // namespace vantole
