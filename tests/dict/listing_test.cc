// The entry listing on the test machine: what it writes, where lines end, and which blocks it
// searches.
#include "dict/listing.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "dict/list_line.h"
#include "dict/syllable.h"
#include "support/expected_screen.h"
#include "support/fixture_file.h"
#include "support/small_words.h"
#include "support/test_machine.h"
#include "text/unicode.h"

namespace vantole {
namespace {

// What ListEntries returned, and the column it left in its reference parameter.
struct Listed {
  bool found;
  int column;
};

// Lists `word` from the top left of an empty screen.
Listed List(TestMachine& test, Dictionary& dictionary, std::string_view word, int column = 3) {
  const Text text = FromUtf8(word).value();
  // The code comes from the dictionary's own rhyme table, so it fits the entries of that fixture
  // and no other.
  const SyllableCode code = EncodeSyllable(dictionary.rhymes, text);
  bool found = false;
  test.Run([&] { found = ListEntries(dictionary, text, code, column); });
  return {found, column};
}

TEST(ListEntries, PrintsTheWorkedExampleOfLa) {
  Dictionary dictionary = LoadFixture(WorkedExampleFile());
  TestMachine test;
  const Listed listed = List(test, dictionary, "lả");
  EXPECT_TRUE(listed.found);
  // The column counts the characters already on the line: 3 for the dash and its blanks, 7 for the
  // first compound and 8 for the second, each with its comma and space. The cursor stands one
  // further, at 19.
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
  // The rhyme ã is in the table, so the word has a valid code and it is the search that comes back
  // empty.
  const Listed listed = List(test, dictionary, "lã", 3);
  EXPECT_FALSE(listed.found);
  EXPECT_EQ(listed.column, 3);
  EXPECT_EQ(test.ScreenText(), "");
  EXPECT_EQ(test.CursorColumn(), 1);
}

TEST(ListEntries, SearchesTheBlocksOfTheFirstLetterAndTheLastInTableOrder) {
  using enum EntryKind;
  // A block is searched if its key letter is the word's first letter or if it is the last block.
  // In the first case the b block holds an entry for the word and is still passed over. In the
  // second neither key letter fits, so the last block alone is read.
  const struct {
    const char* name;
    std::vector<FixtureBlock> blocks;
    const char* word;
    const char* screen;
  } cases[] = {
      {"blocks with the same key letter, and the last block",
       {{"l", {Of(kPhrase, "lả", {"la"})}},
        {"b", {Of(kPhrase, "lả", {"bo"})}},
        {"l", {Of(kPhrase, "lả", {"lo"})}},
        {"x", {Of(kPhrase, "lả", {"bỏ"})}}},
       "lả",
       " - la lả\n - lo lả\n - bỏ lả\n"},
      {"a word of no block is looked for in the last block alone",
       {{"b", {Of(kPhrase, "ả", {"bo"})}}, {"b", {Of(kPhrase, "ả", {"la"})}}},
       "ả",
       " - la ả\n"},
      {"glosses share one line across blocks",
       {{"l", {Of(kGloss, "lả", {"bo"})}},
        {"b", {Of(kPhrase, "bỏ", {"la"})}},
        {"l", {Of(kGloss, "lả", {"la", "lo"})}}},
       "lả",
       " - lả (bo), lả (la lo)\n"},
      {"entries without listed codes",
       {{"l",
         {Of(kHeadFirst, "lả"), Of(kPhrase, "lả"), Of(kHeadFirst, "lả", {"lo"}), Of(kGloss, "lả"),
          Of(kGloss, "lả", {"lo"})}}},
       "lả",
       " - lả\n - lả\n - lả lo\n - lả, lả (lo)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Dictionary dictionary = WithBlocks(c.blocks);
    TestMachine test;
    EXPECT_TRUE(List(test, dictionary, c.word).found);
    EXPECT_EQ(test.ScreenText(), c.screen);
    // Every case ends with a finished line, so the cursor is back in column 1.
    EXPECT_EQ(test.CursorColumn(), 1);
  }
}

TEST(ListEntries, KeysTheLastBlockByTheWordListed) {
  Dictionary dictionary = WithBlocks({{"l", {}}, {"x", {}}});
  TestMachine test;
  List(test, dictionary, "lả");
  // Listing a word writes its first letter into the last block's key, and the change stays in the
  // dictionary. That is how the last block gets searched for every word, and why the next word has
  // to set it again.
  EXPECT_EQ(dictionary.blocks.slots[1].key_letter, 'l');
  List(test, dictionary, "bả");
  EXPECT_EQ(dictionary.blocks.slots[1].key_letter, 'b');
  // Other blocks keep the key they were loaded with.
  EXPECT_EQ(dictionary.blocks.slots[0].key_letter, 'l');
}

TEST(ListEntries, WrapsAListBeforeTheEightiethColumn) {
  // Items "lả la, " of 7 characters: ten of them fill the line to 73, the eleventh ends at 80.
  const DataEntry item = Of(EntryKind::kHeadFirst, "lả", {"la"});
  // Twelve items leave two for the second row, which shows both the three-blank indent and the
  // missing comma after the last item.
  Dictionary dictionary =
      WithBlocks({{"l", {{EntryKind::kHeadFirst, item.head, std::vector(12, item.listed[0])}}}});
  TestMachine test;
  List(test, dictionary, "lả");
  std::string first = " -";
  for (int i = 0; i < 10; ++i) first += " lả la,";
  EXPECT_EQ(test.UntrimmedRows(), ExpectedScreen({first, "   lả la, lả la"}));
  EXPECT_EQ(test.CursorRow(), 3);
}

TEST(PlaceItem, KeepsAnItemOnTheLineWhileItEndsByColumn79) {
  // From column 72 an item of 7 ends at 79 and stays. One of 8 would end at 80, so it moves to the
  // next row, where the indent of 3 makes the column 11.
  const struct {
    int item_length;
    int row;
    int column_after;
  } cases[] = {{7, 1, 79}, {8, 2, 11}, {1, 1, 73}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item_length);
    TestMachine test;
    // The column is the caller's own count, so it has to agree with the 72 characters written
    // below.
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
  using enum EntryKind;
  // A list of compounds ending in the word stays open after its comma. The next entry of the word
  // has to remove that comma and end the line before it prints, even if it is another list of the
  // same kind.
  Dictionary dictionary = WithBlocks({{"l",
                                       {Of(kHeadLast, "lả", {"la"}), Of(kPhrase, "lả", {"lo"}),
                                        Of(kHeadLast, "lả"), Of(kHeadLast, "lả", {"bo", "bỏ"})}}});
  TestMachine test;
  // The last list stays open: 3 for the indent and two items of 7 make 17.
  EXPECT_EQ(List(test, dictionary, "lả").column, 17);
  EXPECT_EQ(test.UntrimmedRows(),
            ExpectedScreen({" - la lả", " - lo lả", " - lả", " - bo lả, bỏ lả,"}));

  Dictionary closed = WithBlocks({{"l", {Of(kHeadLast, "lả", {"la"}), Of(kGloss, "lả", {"lo"})}}});
  TestMachine closed_test;
  // A gloss comes last here and ends its line, so the column is back at the indent.
  EXPECT_EQ(List(closed_test, closed, "lả").column, 3);
  EXPECT_EQ(closed_test.ScreenText(), " - la lả\n - lả (lo)\n");
}

}  // namespace
}  // namespace vantole
