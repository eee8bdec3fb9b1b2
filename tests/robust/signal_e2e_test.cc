// SIGTERM and SIGHUP reach vantole in every place where it waits for a key, in a real terminal
// (tmux): each ends the program with the terminal given back as it was found.
#include <signal.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/fixture_file.h"
#include "support/temp_dir.h"
#include "terminal/terminal_restored.h"
#include "terminal/tmux_terminal.h"

namespace vantole {
namespace {

// Where the program waits, reached by keys typed in a terminal of a given size.
struct Place {
  std::string name;
  int rows;
  std::vector<std::string> keys;
  std::string shown;  // what the pane shows once the program waits there
};

const Place kPlaces[] = {
    {"Prompt", 25, {"m", "a", "?"}, "Tìm chữ: mả"},
    {"HelpPage", 25, {"F1"}, "CÁCH BỎ DẤU TIẾNG VIỆT"},
    {"ResultList", 25, {"l", "a", "?", "Enter"}, "Nhấn bất cứ nút nào để tiếp tục"},
    {"SizeNotice", 24, {}, "this one is 80 x 24"},
};

struct Case {
  int signal;
  Place place;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.signal << " " << c.place.name;
}

class VantoleEndSignal : public testing::TestWithParam<Case> {};

TEST_P(VantoleEndSignal, EndsTheProgramWithTheTerminalRestored) {
  const Case& c = GetParam();
  TempDir directory;
  directory.Write("vantole.dat", FixtureBytes(WorkedExampleFile()));
  TmuxTerminal terminal(RecordedCommand(VANTOLE_PROGRAM), directory.path(), 80, c.place.rows);
  if (c.place.rows == 25) {
    ASSERT_TRUE(terminal.WaitForText("Tìm chữ:")) << terminal.Capture();
  }
  terminal.SendKeys(c.place.keys);
  ASSERT_TRUE(terminal.WaitForText(c.place.shown)) << terminal.Capture();
  const std::optional<int> program = terminal.ChildPid();
  ASSERT_TRUE(program.has_value());

  kill(*program, c.signal);

  EXPECT_EQ(terminal.WaitForExit(), 128 + c.signal);
  EXPECT_TRUE(TerminalRestored(terminal, directory));
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const int signal : {SIGTERM, SIGHUP}) {
    for (const Place& place : kPlaces) cases.push_back({signal, place});
  }
  return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return (info.param.signal == SIGTERM ? "Term" : "Hup") + info.param.place.name;
}

INSTANTIATE_TEST_SUITE_P(AtEveryWait, VantoleEndSignal, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace vantole
