// The word lookup on the test machine: both forms of a word, the reverse search and the messages.
#include "app/show_lookup.h"

#include <gtest/gtest.h>

#include "app/start_up.h"
#include "console/console.h"
#include "support/expected_screen.h"
#include "support/fixture_file.h"
#include "support/small_words.h"
#include "support/test_machine.h"
#include "text/display_literal.h"
#include "text/unicode.h"

namespace vantole {
namespace {

// What the query loop does on Enter, up to its key prompt: the prompt with the word on window
// row 2, then the lookup.
void ShowLookUp(TestMachine& test, Dictionary& dictionary, std::string_view word) {
  const Text text = FromUtf8(word).value();
  test.Run([&] {
    SetQueryWindow();
    MoveCursor(1, 2);
    WriteText("Tìm chữ: "_dc);
    WriteText(text);
    ShowLookup(dictionary, text);
  });
}

// The window's rows from row 1 (screen row 2) on.
std::vector<std::string> Window(std::vector<std::string> rows) {
  rows.insert(rows.begin(), 2, "");
  return ExpectedScreen(rows);
}

TEST(ShowLookup, RefusesAWordWithoutHoiOrNgaWithABeep) {
  for (const char* word : {"la", "lá", ""}) {
    SCOPED_TRACE(word);
    Dictionary dictionary = LoadFixture(WorkedExampleFile());
    TestMachine test;
    ShowLookUp(test, dictionary, word);
    EXPECT_EQ(test.UntrimmedRows(), Window({std::string("Tìm chữ: ") + word, "",
                                            " **** Chữ không có dấu hỏi/ngã! ****"}));
    EXPECT_EQ(test.CursorRow(), 6);
    EXPECT_EQ(test.Tones(), (std::vector<Tone>{{400, 50}}));
  }
}

TEST(ShowLookup, NamesEachFormThatIsNotKnown) {
  const struct {
    const char* word;
    const char* twin;
    FixtureFile file;
  } cases[] = {
      {"mả", "mã", {}},
      {"mả", "mã", {.rhymes = {"ã", "ả"}}},  // both encode, neither has an entry
      {"ảã", "ãả", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    Dictionary dictionary = LoadFixture(c.file);
    TestMachine test;
    ShowLookUp(test, dictionary, c.word);
    EXPECT_EQ(test.UntrimmedRows(),
              Window({std::string("Tìm chữ: ") + c.word, "",
                      std::string(" ***** Không có chữ \"") + c.word + "\" *****", "",
                      std::string(" ***** Không có chữ \"") + c.twin + "\" *****"}));
    EXPECT_EQ(test.CursorRow(), 8);
  }
}

TEST(ShowLookup, ListsTheCompoundsOfBothFormsAndEndsEachListOnce) {
  using enum EntryKind;
  const struct {
    const char* name;
    std::vector<FixtureBlock> blocks;
    std::vector<std::string> window;
  } cases[] = {
      {"compounds ending in the word, from every block",
       {{"x", {Of(kHeadFirst, "bỏ", {"lả"})}},
        {"l", {Of(kHeadFirst, "lả", {"lả"}), Of(kPhrase, "bo", {"lả"})}},
        {"b", {Of(kHeadFirst, "bo", {"la", "lả", "lã", "lả"})}}},
       // The word's own compound lả lả is listed once; bo's entry lists bo lả twice.
       {" - lả lả", " - bỏ lả, bo lả, bo lả", "", " - bo lã"}},
      {"an open list without compounds from elsewhere, a phrase",
       {{"l", {Of(kHeadLast, "lả", {"la"}), Of(kPhrase, "lã", {"lo"})}}},
       {" - la lả", "", " - lo lã"}},
      {"an empty list of compounds ending in the word, then one from elsewhere",
       {{"l", {Of(kHeadLast, "lả")}}, {"b", {Of(kHeadFirst, "bo", {"lả"})}}},
       {" - lả", " - bo lả", "", " ***** Không có chữ \"lã\" *****"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Dictionary dictionary = WithBlocks(c.blocks);
    TestMachine test;
    ShowLookUp(test, dictionary, "lả");
    std::vector<std::string> window = {"Tìm chữ: lả", ""};
    window.insert(window.end(), c.window.begin(), c.window.end());
    EXPECT_EQ(test.UntrimmedRows(), Window(window));
    EXPECT_EQ(test.CursorRow(), static_cast<int>(window.size()) + 3);
    EXPECT_EQ(test.CursorColumn(), 1);
  }
}

TEST(ShowLookup, CompoundsFromElsewhereWrapBeforeTheEightiethColumn) {
  using enum EntryKind;
  const SyllableCode la = Of(kPhrase, "la").head;
  const SyllableCode la_hoi = Of(kPhrase, "lả").head;
  const struct {
    const char* name;
    std::vector<FixtureBlock> blocks;
    std::string item;  // ten of them fill the first line to 73
    std::string second_line;
  } cases[] = {
      {"continuing the open list",
       {{"l", {{kHeadLast, la_hoi, std::vector(10, la)}}},
        {"b", {Of(kHeadFirst, "bo", {"lả", "lả"})}}},
       " la lả,",
       "   bo lả, bo lả"},
      // " - bo lả, " opens the line at column 10, not 7.
      {"opening a list of their own",
       {{"b", {{kHeadFirst, Of(kPhrase, "bo").head, std::vector(11, la_hoi)}}}},
       " bo lả,",
       "   bo lả"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Dictionary dictionary = WithBlocks(c.blocks);
    TestMachine test;
    ShowLookUp(test, dictionary, "lả");
    std::string first = " -";
    for (int i = 0; i < 10; ++i) first += c.item;
    EXPECT_EQ(test.UntrimmedRows()[4], ExpectedScreen({first})[0]);
    EXPECT_EQ(test.UntrimmedRows()[5], ExpectedScreen({c.second_line})[0]);
  }
}

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The listing does not wrap a phrase or a gloss line: the window does, right after the 80th
// column, so a full line's own line end leaves an empty row, and a backspace at the first column
// cannot reach the blank that a gloss leaves in the 80th.
TEST(ShowLookup, LinesThatFillTheWindowWrapAsTheConsoleWraps) {
  using enum EntryKind;
  const auto code = [](std::string_view syllable) { return Of(kPhrase, syllable).head; };
  const struct {
    const char* name;
    FixtureBlock block;
    const char* word;
    std::vector<std::string> window;
  } cases[] = {
      {"a phrase of 80 characters",
       {"l", {{kPhrase, code("lả"), std::vector(25, code("la"))}}},
       "lả",
       {" -" + Repeated(" la", 25) + " lả", "", "", " ***** Không có chữ \"lã\" *****"}},
      {"a gloss whose last blank is the 80th character",
       {"a", {{kGloss, code("ả"), std::vector(37, code("a"))}}},
       "ả",
       {" - ả (" + Repeated("a ", 37), ")", "", " ***** Không có chữ \"ã\" *****"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Dictionary dictionary = WithBlocks({c.block});
    TestMachine test;
    ShowLookUp(test, dictionary, c.word);
    std::vector<std::string> window = {std::string("Tìm chữ: ") + c.word, ""};
    window.insert(window.end(), c.window.begin(), c.window.end());
    EXPECT_EQ(test.UntrimmedRows(), Window(window));
    EXPECT_EQ(test.CursorRow(), static_cast<int>(window.size()) + 3);
  }
}

}  // namespace
}  // namespace vantole
