// The word lookup on the test machine: both forms of a word, the reverse search and the messages.
#include "dict/lookup.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "support/test_machine.h"
#include "tests/dict/expected_screen.h"
#include "tests/dict/fixture_file.h"
#include "text/display_literal.h"
#include "text/unicode.h"

namespace vantole {
namespace {

// What the query loop does on Enter, up to its key prompt: the prompt with the word on window
// row 2, then the lookup.
void ShowLookUp(TestMachine& test, Dictionary& dictionary, std::string_view word) {
  const Text text = FromUtf8(word).value();
  test.Run([&] {
    // The window starts at screen row 2, so its row 2, where the prompt goes, is screen row 3.
    SetWindow(1, 2, 80, 25);
    MoveCursor(1, 2);
    WriteText("Tìm chữ: "_dc);
    WriteText(text);
    LookUpWord(dictionary, text);
  });
}

// The window's rows from row 1 (screen row 2) on.
std::vector<std::string> Window(std::vector<std::string> rows) {
  // The two empty rows stand for the screen row above the window and for the window's first row,
  // so the first row given is the prompt's.
  rows.insert(rows.begin(), 2, "");
  return ExpectedScreen(rows);
}

TEST(LookUpWord, ShowsTheWorkedExampleWindow) {
  Dictionary dictionary = LoadFixture(WorkedExampleFile());
  TestMachine test;
  // One lookup covers both forms of the word, first as typed and then with hỏi and ngã exchanged.
  // The compound rũ lả is filed under r and joins the line that the word's own entries left open.
  ShowLookUp(test, dictionary, "lả");
  EXPECT_EQ(test.UntrimmedRows(), Window({
                                      "Tìm chữ: lả",
                                      "",
                                      " - mềm mại lả",
                                      " - lả (yếu), lả (ngả nghiêng)",
                                      " - lả lơi, lả lướt",
                                      " - ẻo lả, mệt lả, rũ lả",
                                      "",
                                      " ***** Không có chữ \"lã\" *****",
                                  }));
  EXPECT_EQ(test.CursorColumn(), 1);
  EXPECT_EQ(test.CursorRow(), 11);
  // A form that is not found gets a message but no beep.
  EXPECT_TRUE(test.Tones().empty());
}

TEST(LookUpWord, RefusesAWordWithoutHoiOrNgaWithABeep) {
  // No mark, a mark of another kind and no letters at all are refused alike, before either form is
  // looked up.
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

TEST(LookUpWord, NamesEachFormThatIsNotKnown) {
  // Without rhymes the words cannot be encoded at all, while the second case gets valid codes that
  // lead to no entry; both must read the same. In the last case the two marks are exchanged at
  // once, so ảã becomes ãả.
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
    // The typed form is named first, then its twin, with an empty row between them.
    EXPECT_EQ(test.UntrimmedRows(),
              Window({std::string("Tìm chữ: ") + c.word, "",
                      std::string(" ***** Không có chữ \"") + c.word + "\" *****", "",
                      std::string(" ***** Không có chữ \"") + c.twin + "\" *****"}));
    EXPECT_EQ(test.CursorRow(), 8);
  }
}

FixtureFile Words() {
  // The rhymes must be in byte order to load, and the entries made later take their numbers from
  // that order.
  return {.rhymes = ByteOrder({"a", "ả", "ã", "o", "ỏ"})};
}

TEST(LookUpWord, FindsCompoundsEndingInTheWordInEveryBlock) {
  // The reverse search goes through the blocks whatever their key letter, so bỏ lả is found under
  // x. The phrase entry of bo also lists lả but is not a compound ending in it, so it adds
  // nothing.
  FixtureFile file = Words();
  file.blocks = {
      {"x", {file.EntryOf(EntryKind::kHeadFirst, "bỏ", {"lả"})}},
      {"l",
       {file.EntryOf(EntryKind::kHeadFirst, "lả", {"lả"}),
        file.EntryOf(EntryKind::kPhrase, "bo", {"lả"})}},
      {"b", {file.EntryOf(EntryKind::kHeadFirst, "bo", {"la", "lả", "lã", "lả"})}},
  };
  Dictionary dictionary = LoadFixture(file);
  TestMachine test;
  ShowLookUp(test, dictionary, "lả");
  // lả lả is the word's own compound, listed once; bo lả is listed twice by bo's entry.
  EXPECT_EQ(test.UntrimmedRows(), Window({
                                      "Tìm chữ: lả",
                                      "",
                                      " - lả lả",
                                      " - bỏ lả, bo lả, bo lả",
                                      "",
                                      " - bo lã",
                                  }));
  EXPECT_EQ(test.CursorRow(), 9);
}

TEST(LookUpWord, EndsEachListExactlyOnce) {
  FixtureFile file = Words();
  // The first entry leaves its list open, so the lookup has to end that line. The phrase for the
  // other form has ended its own.
  file.blocks = {{"l",
                  {file.EntryOf(EntryKind::kHeadLast, "lả", {"la"}),
                   file.EntryOf(EntryKind::kPhrase, "lã", {"lo"})}}};
  Dictionary dictionary = LoadFixture(file);
  TestMachine test;
  ShowLookUp(test, dictionary, "lả");
  // The open list loses its last comma without a compound from elsewhere; a phrase gets no
  // second line end.
  EXPECT_EQ(test.UntrimmedRows(), Window({
                                      "Tìm chữ: lả",
                                      "",
                                      " - la lả",
                                      "",
                                      " - lo lã",
                                  }));
  EXPECT_EQ(test.CursorRow(), 8);
}

TEST(LookUpWord, CompoundsFromElsewhereContinueTheOpenList) {
  FixtureFile file = Words();
  // Ten items of 7 characters after the indent of 3 bring the line to column 73. The next compound
  // would end at 80, so it has to wrap, which works only if the search goes on from the column
  // that the listing left.
  std::vector<SyllableCode> many(10, file.CodeOf("la"));
  // The entry is put together by hand because EntryOf takes a written-out list, not a vector.
  file.blocks = {{"l", {{EntryKind::kHeadLast, file.CodeOf("lả"), many}}},
                 {"b", {file.EntryOf(EntryKind::kHeadFirst, "bo", {"lả", "lả"})}}};
  Dictionary dictionary = LoadFixture(file);
  TestMachine test;
  ShowLookUp(test, dictionary, "lả");
  std::string first = " -";
  for (int i = 0; i < 10; ++i) first += " la lả,";
  // Index 4 is the first row of the list, after the prompt at index 2 and an empty row.
  // ExpectedScreen pads the text to a full row for the comparison.
  EXPECT_EQ(test.UntrimmedRows()[4], ExpectedScreen({first})[0]);
  EXPECT_EQ(test.UntrimmedRows()[5], ExpectedScreen({"   bo lả, bo lả"})[0]);
}

}  // namespace
}  // namespace vantole
