// The terminal front end in a real terminal (tmux), driven through a small program that writes
// every key it reads.
#include <signal.h>
#include <sys/types.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "terminal/terminal_restored.h"
#include "terminal/tmux_terminal.h"

namespace vantole {
namespace {

class KeyEcho : public testing::Test {
 protected:
  void Start(int columns = 80, int rows = 25) {
    terminal_.emplace(RecordedCommand(KEY_ECHO_PROGRAM), directory_.path(), columns, rows);
  }

  // Sends the keys and waits for the program to write `echo`.
  void ExpectEcho(const std::vector<std::string>& keys, const std::string& echo) {
    terminal_->SendKeys(keys);
    EXPECT_TRUE(terminal_->WaitForText(echo)) << terminal_->Capture();
  }

  void ExpectTerminalRestored() { EXPECT_TRUE(TerminalRestored(*terminal_, directory_)); }

  TempDir directory_;
  std::optional<TmuxTerminal> terminal_;
};

TEST_F(KeyEcho, DecodesTheKeysThatTheTerminalSends) {
  Start();
  ASSERT_TRUE(terminal_->WaitForText("Keys:"));
  ExpectEcho({"a", "A", "?", "BSpace", "Enter", "C-h", "C-b"},
             "P:61 P:41 P:3F P:08 P:0D P:08 P:02");
  ExpectEcho({"F1", "F2", "Space", "C-z"}, "E:3B E:3C P:20 P:1A");
}

TEST_F(KeyEcho, DecodesCursorAndFunctionKeys) {
  Start();
  ASSERT_TRUE(terminal_->WaitForText("Keys:"));
  ExpectEcho({"Up", "Down", "Left", "Right", "Home", "End", "PPage", "NPage", "IC", "DC"},
             "E:48 E:50 E:4B E:4D E:47 E:4F E:49 E:51 E:52 E:53");
  ExpectEcho({"F3", "F4", "F5", "F9", "F11", "F12"}, "E:3D E:3E E:3F E:43 E:85 E:86");
  ExpectEcho({"S-F10", "C-Up", "M-x"}, "E:5D E:8D E:2D");
}

TEST_F(KeyEcho, TellsALoneEscapeFromASequence) {
  Start();
  ASSERT_TRUE(terminal_->WaitForText("Keys:"));
  ExpectEcho({"Escape"}, "P:1B");
  ExpectEcho({"Up"}, "P:1B E:48");
}

TEST_F(KeyEcho, TakesPastedUnicodeTextAsItsLetters) {
  Start();
  ASSERT_TRUE(terminal_->WaitForText("Keys:"));
  terminal_->SendText("MẢ");
  EXPECT_TRUE(terminal_->WaitForText("P:4D P:81")) << terminal_->Capture();
  terminal_->SendText("ma\xcc\x89");  // decomposed: a, then a combining hook above
  EXPECT_TRUE(terminal_->WaitForText("P:6D P:E4")) << terminal_->Capture();
  terminal_->SendText("ñ");
  EXPECT_TRUE(terminal_->WaitForText("P:7F")) << terminal_->Capture();
}

TEST_F(KeyEcho, EndsOnF10WithTheTerminalRestoredAndTheReportShown) {
  Start();
  ASSERT_TRUE(terminal_->WaitForText("Keys:"));
  terminal_->SendKeys({"F10"});
  EXPECT_EQ(terminal_->WaitForExit(), 0);
  ExpectTerminalRestored();
  EXPECT_NE(terminal_->CaptureWithHistory().find("key echo: F10"), std::string::npos);
}

TEST_F(KeyEcho, EndsOnCtrlCWithExitCode255) {
  Start();
  ASSERT_TRUE(terminal_->WaitForText("Keys:"));
  terminal_->SendKeys({"C-c"});
  EXPECT_EQ(terminal_->WaitForExit(), 255);
  ExpectTerminalRestored();
}

TEST_F(KeyEcho, GivesTheTerminalBackWhenItCrashes) {
  Start();
  ASSERT_TRUE(terminal_->WaitForText("Keys:"));
  terminal_->SendKeys({"!"});
  EXPECT_EQ(terminal_->WaitForExit(), 128 + SIGABRT);
  ExpectTerminalRestored();
}

class EndSignal : public KeyEcho, public testing::WithParamInterface<int> {};

TEST_P(EndSignal, EndsTheProgramWithTheTerminalRestored) {
  Start();
  ASSERT_TRUE(terminal_->WaitForText("Keys:"));
  const std::optional<int> program = terminal_->ChildPid();
  ASSERT_TRUE(program.has_value());
  kill(*program, GetParam());
  EXPECT_EQ(terminal_->WaitForExit(), 128 + GetParam());
  ExpectTerminalRestored();
}

// Whoever started the program sees it end by the signal itself, not by an exit.
TEST_P(EndSignal, EndsByThatSignal) {
  terminal_.emplace("exec " + ShellQuote(KEY_ECHO_PROGRAM), directory_.path());
  ASSERT_TRUE(terminal_->WaitForText("Keys:"));
  kill(terminal_->PanePid(), GetParam());
  EXPECT_EQ(terminal_->WaitForEndSignal(), GetParam());
}

// Each signal whose default ends the program, not only the usual two.
INSTANTIATE_TEST_SUITE_P(Ending, EndSignal,
                         testing::Values(SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE,
                                         SIGALRM, SIGVTALRM, SIGRTMIN + 1));
// A crash signal that no fault of the program's will repeat.
INSTANTIATE_TEST_SUITE_P(SentCrash, EndSignal, testing::Values(SIGSEGV));

// A key pressed while the notice is shown is dropped: nothing is typed unseen.
TEST_F(KeyEcho, AsksForALargerTerminalAndDropsTheKeysTypedMeanwhile) {
  Start(80, 24);
  EXPECT_TRUE(terminal_->WaitForText("this one is 80 x 24")) << terminal_->Capture();
  EXPECT_NE(terminal_->Capture().find("of 80 x 25"), std::string::npos);
  terminal_->SendKeys({"x"});
  // Nothing shows that the key was read: it is given time to be.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  terminal_->Resize(100, 30);
  EXPECT_TRUE(terminal_->WaitForText("Keys:")) << terminal_->Capture();
  EXPECT_EQ(terminal_->Capture().rfind("Keys:", 0), 0u);  // at the top left
  terminal_->SendKeys({"y"});
  EXPECT_TRUE(terminal_->WaitForText("P:79")) << terminal_->Capture();
  EXPECT_EQ(terminal_->Capture().find("P:78"), std::string::npos) << terminal_->Capture();
  terminal_->Resize(60, 25);
  EXPECT_TRUE(terminal_->WaitForText("this one is 60 x 25")) << terminal_->Capture();
  terminal_->Resize(80, 25);
  EXPECT_TRUE(terminal_->WaitForText("Keys:")) << terminal_->Capture();
  EXPECT_NE(terminal_->Capture().find("P:79"), std::string::npos);
}

// The processor time that the program has used so far, in clock ticks.
long CpuTicks(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long user = 0, system = 0;
  for (int i = 3; i <= 13; ++i) fields >> field;
  fields >> user >> system;
  return user + system;
}

TEST_F(KeyEcho, UsesNoProcessorWhileWaiting) {
  Start();
  ASSERT_TRUE(terminal_->WaitForText("Keys:"));
  const std::optional<int> program = terminal_->ChildPid();
  ASSERT_TRUE(program.has_value());
  const long before = CpuTicks(*program);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // A loop that polls would use about 50 ticks in that time; a wait in the system none.
  EXPECT_LE(CpuTicks(*program) - before, 2);
}

}  // namespace
}  // namespace vantole
