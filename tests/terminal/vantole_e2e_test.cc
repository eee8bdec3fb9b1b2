// The real vantole in a real terminal (tmux): what a user sees and how each way out leaves the
// terminal.
#include <signal.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "support/fixture_file.h"
#include "support/temp_dir.h"
#include "terminal/terminal_restored.h"
#include "terminal/tmux_terminal.h"

namespace vantole {
namespace {

constexpr char kPrompt[] = "Tìm chữ:";  // trailing blanks are not captured

// True when a graphic rendition sequence (Esc [ ... m) of `screen` sets a text or background
// colour, of the eight, the bright eight or the extended ones.
bool SetsAColour(const std::string& screen) {
  for (std::size_t at = screen.find("\x1b["); at != std::string::npos;
       at = screen.find("\x1b[", at + 2)) {
    // The sequence ends at the first character that is neither a digit nor a semicolon. Only an
    // 'm' there sets attributes; a cursor move such as "5H" is passed over.
    const std::size_t end = screen.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || screen[end] != 'm') continue;
    std::istringstream parameters(screen.substr(at + 2, end - at - 2));
    std::string parameter;
    while (std::getline(parameters, parameter, ';')) {
      // An empty parameter means 0, the reset, and std::stoi would throw on it.
      const int n = parameter.empty() ? 0 : std::stoi(parameter);
      // In "1;33" the 33 counts as a text colour. 39 and 49 are left out because they bring back
      // the default colours; 38 and 48 open the extended ones, so the numbers after them need no
      // reading.
      if ((n >= 30 && n <= 38) || (n >= 40 && n <= 48) || (n >= 90 && n <= 97) ||
          (n >= 100 && n <= 107)) {
        return true;
      }
    }
  }
  return false;
}

class Vantole : public testing::Test {
 protected:
  // Leaves the folder without a data file unless the test wrote one. A second call in one test
  // first destroys the earlier terminal and its server, then records the modes anew in the same
  // folder.
  void Start(int columns = 80, int rows = 25) {
    terminal_.emplace(RecordedCommand(VANTOLE_PROGRAM), directory_.path(), columns, rows);
  }
  void StartWithData(int columns = 80, int rows = 25) {
    directory_.Write("vantole.dat", FixtureBytes(FixtureFile{}));
    Start(columns, rows);
  }
  // Runs with `exports`, shell words such as "NO_COLOR=1", in its environment.
  void StartWithDataAnd(const std::string& exports) {
    directory_.Write("vantole.dat", FixtureBytes(FixtureFile{}));
    // The export comes before the whole recorded command, so both stty calls and the program see
    // it. The words go in unquoted, which lets one string carry several variables.
    terminal_.emplace("export " + exports + "; " + RecordedCommand(VANTOLE_PROGRAM),
                      directory_.path());
  }

  // Records the failure together with the screen. The result is returned so that a test can also
  // stop when later steps depend on the text.
  bool WaitFor(const std::string& text) {
    const bool shown = terminal_->WaitForText(text);
    if (!shown) ADD_FAILURE() << "not shown: " << text << "\n" << terminal_->Capture();
    return shown;
  }

  // Rows count from 1: Row(3) reads three lines and keeps the third.
  std::string Row(int row) {
    std::istringstream lines(terminal_->Capture());
    std::string line;
    for (int i = 0; i < row; ++i) std::getline(lines, line);
    return line;
  }

  void ExpectExitWithTerminalRestored(int exit_code) {
    // The wait has to come first, because the shell writes stty.after only once the program has
    // ended.
    EXPECT_EQ(terminal_->WaitForExit(), exit_code);
    EXPECT_TRUE(TerminalRestored(*terminal_, directory_));
  }

  // Declared before terminal_ and so destroyed after it: the folder outlives the server that works
  // in it.
  TempDir directory_;
  std::optional<TmuxTerminal> terminal_;
};

TEST_F(Vantole, ShowsTheTitleLineAndThePrompt) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  EXPECT_NE(Row(1).find("Bảng VANTOLE v1.1"), std::string::npos) << Row(1);
  EXPECT_NE(Row(1).find("F10-Ra"), std::string::npos) << Row(1);
  // Equality, not a search: nothing else may stand on the prompt's row.
  EXPECT_EQ(Row(3), kPrompt);
}

TEST_F(Vantole, TypesLettersWithMarkKeysAndPastedUnicode) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  terminal_->SendKeys({"M", "a", "?"});
  EXPECT_TRUE(WaitFor("Tìm chữ: mả"));
  // Takes away the whole marked letter ả and leaves "m", to which the pasted capitals are added in
  // lower case.
  terminal_->SendKeys({"BSpace"});
  terminal_->SendText("ƯỜ");
  EXPECT_TRUE(WaitFor("Tìm chữ: mườ"));
}

TEST_F(Vantole, TakesAUnicodeWordPastedAtOnce) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  terminal_->SendText("MẢ");
  EXPECT_TRUE(WaitFor("Tìm chữ: mả"));
  terminal_->SendKeys({"Enter"});
  EXPECT_TRUE(WaitFor("Không có chữ \"mả\""));
  EXPECT_TRUE(WaitFor("Nhấn bất cứ nút nào để tiếp tục ..."));
}

// Ậ has the code of Ctrl-C in the program's character set; only the key itself is the break.
TEST_F(Vantole, TypesTheLetterThatSharesItsCodeWithCtrlC) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  terminal_->SendText("CẬU");
  // Had the letter been taken for the break, the program would have ended and this word would not
  // appear.
  EXPECT_TRUE(WaitFor("Tìm chữ: cậu"));
  // One press for each letter, with ậ counting as one, empties the word before the second
  // spelling.
  terminal_->SendKeys({"BSpace", "BSpace", "BSpace"});
  // A plain A followed by two combining marks, the circumflex and the dot below, has to become the
  // same single letter.
  terminal_->SendText("CA\xcc\x82\xcc\xa3U");  // decomposed
  EXPECT_TRUE(WaitFor("Tìm chữ: cậu"));
}

// A character cut between two writes, and a mark written after its letter, each with a pause the
// program sees as quiet, type what they would in one write.
TEST_F(Vantole, TypesACharacterOrAMarkSentLate) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  terminal_->SendText("m\xe1\xba");  // the first two bytes of ả
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  terminal_->SendText("\xa3");
  EXPECT_TRUE(WaitFor("Tìm chữ: mả"));
  terminal_->SendKeys({"BSpace"});
  terminal_->SendText("a");
  EXPECT_TRUE(WaitFor("Tìm chữ: ma"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  terminal_->SendText("\xcc\x83");  // a combining tilde
  EXPECT_TRUE(WaitFor("Tìm chữ: mã"));
}

// What a terminal sends besides keys (reports, titles, device strings) never lands in the word.
TEST_F(Vantole, PassesOverLongSequencesAndStrings) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  std::string parameters;
  for (int i = 0; i < 5000; ++i) parameters += "1;";
  terminal_->SendText("m\x1b[" + parameters + "5H" + "\x1b]0;xyz\x07" + "\x1bPqrs\x1b\\" +
                      "\x1b_tuv\x1b\\a");
  EXPECT_TRUE(WaitFor("Tìm chữ: ma"));
  // The mark key still has to find the "a" before it, so decoding is back to normal after the
  // strings.
  terminal_->SendKeys({"?"});
  EXPECT_TRUE(WaitFor("Tìm chữ: mả"));
}

TEST_F(Vantole, ShowsTheHelpPageOnF1UntilAKey) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  terminal_->SendKeys({"m", "a", "F1"});
  EXPECT_TRUE(WaitFor("CÁCH BỎ DẤU TIẾNG VIỆT"));
  terminal_->SendKeys({"x"});
  EXPECT_TRUE(WaitFor("Tìm chữ: ma"));
}

TEST_F(Vantole, EndsOnF10WithExitCode0) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  terminal_->SendKeys({"F10"});
  ExpectExitWithTerminalRestored(0);
}

TEST_F(Vantole, EndsOnCtrlCWithExitCode255) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  terminal_->SendKeys({"C-c"});
  ExpectExitWithTerminalRestored(255);
}

TEST_F(Vantole, EndsOnSigtermWithTheTerminalRestored) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  // The pane's own process is the shell. The signal goes to its child, so that the shell lives on
  // to record the modes and pass on 128 + 15 = 143.
  const std::optional<int> program = terminal_->ChildPid();
  ASSERT_TRUE(program.has_value());
  kill(*program, SIGTERM);
  ExpectExitWithTerminalRestored(128 + SIGTERM);
}

TEST_F(Vantole, DrawsWithoutColoursWhenAskedTo) {
  StartWithDataAnd("NO_COLOR=1");
  ASSERT_TRUE(WaitFor(kPrompt));
  const std::string screen = terminal_->CaptureWithAttributes();
  // Searching backwards from position 0 can match only at the very start, so this tests a prefix.
  EXPECT_EQ(screen.rfind("\x1b[7m Nhóm", 0), 0u) << "the title line in reverse video:\n" << screen;
  EXPECT_FALSE(SetsAColour(screen)) << screen;
}

TEST_F(Vantole, KeepsItsColoursWhenNoColorIsEmpty) {
  // Set but empty counts as not asked for, unlike the "1" of the test before.
  StartWithDataAnd("NO_COLOR=");
  ASSERT_TRUE(WaitFor(kPrompt));
  EXPECT_TRUE(SetsAColour(terminal_->CaptureWithAttributes()));
}

TEST_F(Vantole, RefusesATerminalThatCannotMoveTheCursor) {
  // Replaces the TERM that tmux gave the pane.
  StartWithDataAnd("TERM=dumb");
  ExpectExitWithTerminalRestored(1);
  EXPECT_NE(
      terminal_->CaptureWithHistory().find("vantole: the terminal \"dumb\" cannot move the cursor"),
      std::string::npos)
      << terminal_->CaptureWithHistory();
}

TEST_F(Vantole, SaysOnceThatItUsesUtf8InALocaleOfAnotherCharacterSet) {
  // The locale is built in the test's own folder and found through LOCPATH, so it need not be
  // installed on the system.
  const std::string make =
      "localedef -i en_US -f ISO-8859-1 " + directory_.path() + "/en_US.ISO-8859-1 2>/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0) << "localedef (Debian's locales) is needed";
  StartWithDataAnd("LOCPATH=" + directory_.path() + " LC_ALL=en_US.ISO-8859-1");
  ASSERT_TRUE(WaitFor(kPrompt));
  terminal_->SendText("mả");
  EXPECT_TRUE(WaitFor("Tìm chữ: mả"));
  terminal_->SendKeys({"F10"});
  ExpectExitWithTerminalRestored(0);
  const std::string shown = terminal_->CaptureWithHistory();
  const std::string note = "vantole: reads and writes UTF-8, not the locale's ISO-8859-1";
  EXPECT_NE(shown.find(note), std::string::npos) << shown;
  // First and last place are equal when the note occurs once. They are also equal when it is
  // absent, which the check before rules out.
  EXPECT_EQ(shown.find(note), shown.rfind(note)) << shown;
}

TEST_F(Vantole, SaysSoWhenTheDataFileIsMissing) {
  // No data file is written here, so the program has to end by itself without showing the prompt.
  Start();
  ExpectExitWithTerminalRestored(1);
  EXPECT_NE(terminal_->CaptureWithHistory().find("Cannot find data file \"vantole.dat\""),
            std::string::npos)
      << terminal_->CaptureWithHistory();
}

// The terminal's shell takes its surroundings from the test's when it starts.
TEST_F(Vantole, ReadsTheDataFileNamedByVantoleDataAndRefusesAMissingOneInItsOwnWords) {
  directory_.Write("elsewhere.dat", FixtureBytes(FixtureFile{}));
  ::setenv("VANTOLE_DATA", (directory_.path() + "/elsewhere.dat").c_str(), 1);
  // Each terminal starts a new tmux server that inherits the environment of this moment, so the
  // variable can go as soon as Start returns.
  Start();
  ::unsetenv("VANTOLE_DATA");
  ASSERT_TRUE(WaitFor(kPrompt));
  EXPECT_NE(Row(1).find("Bảng VANTOLE v1.1"), std::string::npos) << Row(1);
  terminal_->SendKeys({"F10"});
  ExpectExitWithTerminalRestored(0);

  ::setenv("VANTOLE_DATA", (directory_.path() + "/missing.dat").c_str(), 1);
  // A good file now lies under the default name, so falling back to it would show the prompt
  // instead of ending with 1.
  directory_.Write("vantole.dat", FixtureBytes(FixtureFile{}));
  Start();
  ::unsetenv("VANTOLE_DATA");
  ExpectExitWithTerminalRestored(1);
  EXPECT_NE(terminal_->CaptureWithHistory().find("Cannot find data file \"vantole.dat\""),
            std::string::npos)
      << "a file named is taken as it is, with no other in its place";
}

// Keys pressed while the notice is shown are dropped, not typed or looked up unseen.
TEST_F(Vantole, AsksForOneMoreRowInATerminalOf80x24) {
  StartWithData(80, 24);
  EXPECT_TRUE(WaitFor("this one is 80 x 24"));
  terminal_->SendKeys({"m", "a", "~", "Enter"});
  // Nothing shows that the keys were read: they are given time to be.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  terminal_->Resize(80, 25);
  ASSERT_TRUE(WaitFor(kPrompt));
  EXPECT_NE(Row(1).find("Bảng VANTOLE v1.1"), std::string::npos) << Row(1);
  EXPECT_EQ(Row(3), kPrompt);
  terminal_->SendKeys({"m", "a", "~"});
  EXPECT_TRUE(WaitFor("Tìm chữ: mã"));
}

// Only Ctrl-M is Enter; Ctrl-J does nothing, and the next key is typed into the word.
TEST_F(Vantole, IgnoresCtrlJ) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  terminal_->SendKeys({"m", "a", "?", "C-j", "x"});
  EXPECT_TRUE(WaitFor("Tìm chữ: mảx"));
  terminal_->SendKeys({"C-m"});
  EXPECT_TRUE(WaitFor("Nhấn bất cứ nút nào để tiếp tục ..."));
}

// A terminal that hangs up under a program that ignores SIGHUP (as nohup leaves it) ends it as a
// lost terminal, in one line.
TEST_F(Vantole, EndsInOneLineWhenTheTerminalGoesAway) {
  directory_.Write("vantole.dat", FixtureBytes(FixtureFile{}));
  terminal_.emplace("trap '' HUP; '" VANTOLE_PROGRAM "' 2>err; echo $? >status", directory_.path());
  ASSERT_TRUE(WaitFor(kPrompt));
  terminal_.reset();
  const std::string status = directory_.File("status");
  for (int tries = 0; tries < 100 && ReadBytes(status).empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(ReadBytes(status), "1\n");
  EXPECT_EQ(ReadBytes(directory_.File("err")), "vantole: the terminal went away\n");
}

}  // namespace
}  // namespace vantole
