// The real vantole in a real terminal (tmux): what a user sees and how each way out leaves the
// terminal.
#include <signal.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "e2e_directory.h"
#include "terminal_restored.h"
#include "tmux_terminal.h"

namespace vantole {
namespace {

constexpr char kPrompt[] = "Tìm chữ:";  // trailing blanks are not captured

class Vantole : public testing::Test {
 protected:
  void Start(int columns = 80, int rows = 25) {
    terminal_.emplace(E2eDirectory::Recorded(VANTOLE_PROGRAM), directory_.path(), columns, rows);
  }
  void StartWithData(int columns = 80, int rows = 25) {
    directory_.Write("vantole.dat", EmptyDataFile());
    Start(columns, rows);
  }

  bool WaitFor(const std::string& text) {
    const bool shown = terminal_->WaitForText(text);
    if (!shown) ADD_FAILURE() << "not shown: " << text << "\n" << terminal_->Capture();
    return shown;
  }

  std::string Row(int row) {
    std::istringstream lines(terminal_->Capture());
    std::string line;
    for (int i = 0; i < row; ++i) std::getline(lines, line);
    return line;
  }

  void ExpectExitWithTerminalRestored(int exit_code) {
    EXPECT_EQ(terminal_->WaitForExit(), exit_code);
    EXPECT_TRUE(TerminalRestored(*terminal_, directory_));
  }

  E2eDirectory directory_;
  std::optional<TmuxTerminal> terminal_;
};

TEST_F(Vantole, ShowsTheTitleLineAndThePrompt) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  EXPECT_NE(Row(1).find("Bảng VANTOLE v1.1"), std::string::npos) << Row(1);
  EXPECT_NE(Row(1).find("F10-Ra"), std::string::npos) << Row(1);
  EXPECT_EQ(Row(3), kPrompt);
}

TEST_F(Vantole, TypesLettersWithMarkKeysAndPastedUnicode) {
  StartWithData();
  ASSERT_TRUE(WaitFor(kPrompt));
  terminal_->SendKeys({"M", "a", "?"});
  EXPECT_TRUE(WaitFor("Tìm chữ: mả"));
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
  const std::optional<int> program = terminal_->ChildPid();
  ASSERT_TRUE(program.has_value());
  kill(*program, SIGTERM);
  ExpectExitWithTerminalRestored(128 + SIGTERM);
}

TEST_F(Vantole, SaysSoWhenTheDataFileIsMissing) {
  Start();
  ExpectExitWithTerminalRestored(1);
  EXPECT_NE(terminal_->CaptureWithHistory().find("Cannot find data file \"vantole.dat\""),
            std::string::npos)
      << terminal_->CaptureWithHistory();
}

// The terminal's shell takes its surroundings from the test's when it starts.
TEST_F(Vantole, ReadsTheDataFileNamedByVantoleDataAndRefusesAMissingOneInItsOwnWords) {
  directory_.Write("elsewhere.dat", EmptyDataFile());
  ::setenv("VANTOLE_DATA", (directory_.path() + "/elsewhere.dat").c_str(), 1);
  Start();
  ::unsetenv("VANTOLE_DATA");
  ASSERT_TRUE(WaitFor(kPrompt));
  EXPECT_NE(Row(1).find("Bảng VANTOLE v1.1"), std::string::npos) << Row(1);
  terminal_->SendKeys({"F10"});
  ExpectExitWithTerminalRestored(0);

  ::setenv("VANTOLE_DATA", (directory_.path() + "/missing.dat").c_str(), 1);
  directory_.Write("vantole.dat", EmptyDataFile());
  Start();
  ::unsetenv("VANTOLE_DATA");
  ExpectExitWithTerminalRestored(1);
  EXPECT_NE(terminal_->CaptureWithHistory().find("Cannot find data file \"vantole.dat\""),
            std::string::npos)
      << "a file named is taken as it is, with no other in its place";
}

TEST_F(Vantole, AsksForOneMoreRowInATerminalOf80x24) {
  StartWithData(80, 24);
  EXPECT_TRUE(WaitFor("this one is 80 x 24"));
  terminal_->SendKeys({"m", "a", "~"});
  terminal_->Resize(80, 25);
  EXPECT_TRUE(WaitFor("Tìm chữ: mã"));
  EXPECT_NE(Row(1).find("Bảng VANTOLE v1.1"), std::string::npos) << Row(1);
}

}  // namespace
}  // namespace vantole
