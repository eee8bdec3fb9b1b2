// The entry listing as lines: what it writes, where lines end, and which blocks it searches.
#include "dict/listing.h"

#include <gtest/gtest.h>

#include "dict/list_line.h"
#include "dict/result_lines.h"
#include "dict/syllable.h"
#include "support/fixture_file.h"
#include "support/small_words.h"
#include "text/unicode.h"

namespace vantole {
namespace {

struct Listed {
  bool found;
  int column;
  std::vector<std::string> lines;  // in UTF-8, the cursor's line last
};

// Lists `word` and ends the cursor's line, so that an open list shows as it was left.
Listed List(const Dictionary& dictionary, std::string_view word, int column = 3) {
  const Text text = FromUtf8(word).value();
  ResultLines lines;
  ConsoleLine writer(lines);
  const bool found =
      ListEntries(dictionary, text, EncodeSyllable(dictionary.rhymes, text), column, writer);
  writer.EndLine();
  Listed listed{found, column, {}};
  for (std::size_t i = 0; i < lines.size(); ++i) listed.lines.push_back(ToUtf8(lines[i]));
  return listed;
}

// The lines without their trailing blanks, each ended by "\n", the empty ones at the end left out.
std::string Trimmed(const Listed& listed) {
  std::string text;
  for (const std::string& line : listed.lines) {
    text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
  }
  while (text.ends_with("\n\n")) text.pop_back();
  return text;
}

TEST(ListEntries, WritesTheWorkedExampleOfLa) {
  Dictionary dictionary = LoadFixture(WorkedExampleFile());
  const Listed listed = List(dictionary, "lả");
  EXPECT_TRUE(listed.found);
  EXPECT_EQ(listed.column, 18);
  // The list of compounds ending in lả is left open after its last ", ".
  EXPECT_EQ(listed.lines, (std::vector<std::string>{
                              " - mềm mại lả",
                              " - lả (yếu), lả (ngả nghiêng)",
                              " - lả lơi, lả lướt  ",
                              " - ẻo lả, mệt lả, ",
                          }));
}

TEST(ListEntries, ACodeWithoutEntriesWritesNothing) {
  Dictionary dictionary = LoadFixture(WorkedExampleFile());
  const Listed listed = List(dictionary, "lã", 3);
  EXPECT_FALSE(listed.found);
  EXPECT_EQ(listed.column, 3);
  EXPECT_EQ(listed.lines, std::vector<std::string>{""});
}

TEST(ListEntries, SearchesTheBlocksOfTheFirstLetterAndTheLastInTableOrder) {
  using enum EntryKind;
  const struct {
    const char* name;
    std::vector<FixtureBlock> blocks;
    const char* word;
    const char* text;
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
    const Listed listed = List(dictionary, c.word);
    EXPECT_TRUE(listed.found);
    EXPECT_EQ(Trimmed(listed), c.text);
    // Every line was ended: the cursor's line is empty.
    EXPECT_EQ(listed.lines.back(), "");
  }
}

TEST(ListEntries, WrapsAListBeforeTheEightiethColumn) {
  // Items "lả la, " of 7 characters: ten of them fill the line to 73, the eleventh ends at 80.
  const DataEntry item = Of(EntryKind::kHeadFirst, "lả", {"la"});
  Dictionary dictionary =
      WithBlocks({{"l", {{EntryKind::kHeadFirst, item.head, std::vector(12, item.listed[0])}}}});
  std::string first = " -";
  for (int i = 0; i < 10; ++i) first += " lả la,";
  EXPECT_EQ(List(dictionary, "lả").lines,
            (std::vector<std::string>{first + " ", "   lả la, lả la  ", ""}));
}

TEST(PlaceCompound, KeepsAnItemOnTheLineWhileItEndsByColumn79) {
  const struct {
    int second_length;  // of an item that many characters and 4 long: "x " and ", "
    std::vector<std::size_t> line_lengths;
    int column_after;
  } cases[] = {{3, {}, 79}, {4, {72}, 11}, {0, {}, 76}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second_length);
    ResultLines lines;
    ConsoleLine writer(lines);
    writer.Write(Text(72, '-'));
    int column = 72;
    const Text second(static_cast<std::size_t>(c.second_length), 'y');
    PlaceCompound(writer, {TextView(), "x"}, {TextView(), second}, column);
    EXPECT_EQ(column, c.column_after);
    std::vector<std::size_t> line_lengths;
    for (std::size_t i = 0; i < lines.size(); ++i) line_lengths.push_back(lines[i].size());
    EXPECT_EQ(line_lengths, c.line_lengths);
  }
}

TEST(ListEntries, EndsAListOfCompoundsThatAnotherEntryOfTheWordFollows) {
  using enum EntryKind;
  Dictionary dictionary = WithBlocks({{"l",
                                       {Of(kHeadLast, "lả", {"la"}), Of(kPhrase, "lả", {"lo"}),
                                        Of(kHeadLast, "lả"), Of(kHeadLast, "lả", {"bo", "bỏ"})}}});
  const Listed open = List(dictionary, "lả");
  EXPECT_EQ(open.column, 17);
  EXPECT_EQ(open.lines,
            (std::vector<std::string>{" - la lả  ", " - lo lả", " - lả", " - bo lả, bỏ lả, "}));

  Dictionary closed = WithBlocks({{"l", {Of(kHeadLast, "lả", {"la"}), Of(kGloss, "lả", {"lo"})}}});
  const Listed ended = List(closed, "lả");
  EXPECT_EQ(ended.column, 3);
  EXPECT_EQ(Trimmed(ended), " - la lả\n - lả (lo)\n");
}

}  // namespace
}  // namespace vantole
