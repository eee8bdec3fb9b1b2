// What start-up leaves on the screen, and in which order it looks at the machine.
#include "app/start_up.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "dict/fixture_file.h"
#include "support/test_machine.h"

namespace vantole {
namespace {

constexpr Colors kTitleColors{Color::kBlack, Color::kCyan};
constexpr Colors kWindowColors{Color::kCyan, Color::kBlack};

TEST(StartUp, TitleLineFillsRowOneBlackOnCyanAndTheWindowIsCyanOnBlack) {
  EXPECT_EQ(TitleLine().size(), 80u);
  TestMachine machine;
  machine.AddFile("vantole.dat", FixtureBytes(FixtureFile{}));
  machine.Type("ma");
  machine.Run(ProgramEntry);
  for (int column = 1; column <= 80; ++column) {
    EXPECT_EQ(machine.ColorsAt(column, 1), kTitleColors) << "column " << column;
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(machine.ColorsAt(column, row), kWindowColors);
  }
  EXPECT_EQ(machine.CursorColumn(), 12) << "the cursor waits after the word";
  EXPECT_EQ(machine.CursorRow(), 3);
}

TEST(StartUp, AsksForTheAdapterBeforeItLooksForTheDataFile) {
  TestMachine machine(AdapterKind::kNone);
  machine.AddFile("vantole.dat", FixtureBytes(FixtureFile{}));
  const RunResult result = machine.Run(ProgramEntry);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.report, "Program cannot run without EGA/VGA cards");
  EXPECT_TRUE(machine.OpenedFiles().empty());
}

TEST(StartUp, ReadsTheDataFileOnceAndClosesIt) {
  TestMachine machine(AdapterKind::kEga);
  machine.AddFile("vantole.dat", FixtureBytes(WorkedExampleFile()));
  machine.Run(ProgramEntry);
  EXPECT_EQ(machine.OpenedFiles(), std::vector<std::string>{"vantole.dat"});
  EXPECT_EQ(machine.ClosedFiles(), std::vector<std::string>{"vantole.dat"});
}

TEST(StartUp, TheRefusalsCarryTheirMessageForTheRestoredTerminal) {
  TestMachine machine;
  const RunResult result = machine.Run(ProgramEntry);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.report, "Cannot find data file \"vantole.dat\"");
  EXPECT_EQ(machine.OpenedFiles(), std::vector<std::string>{"vantole.dat"});
}

}  // namespace
}  // namespace vantole
