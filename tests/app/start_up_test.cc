// What start-up leaves on the screen, and in which order it looks at the machine.
#include "app/start_up.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "console/program_end.h"
#include "dict/data_file_format.h"
#include "support/fixture_file.h"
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

// Rhymes a, ai, an and one block; the fixture with a block count above the limit is damaged.
FixtureFile SmallFile() {
  FixtureFile file{.rhymes = {"a", "ai", "an"}};
  file.blocks = {{"b", {file.EntryOf(EntryKind::kHeadFirst, "ba", {"bai", "ban"})}}};
  return file;
}

TEST(StartUp, RefusesADamagedFileWithABeepAndItsDamageLineOnceItIsClosed) {
  FixtureFile file = SmallFile();
  file.stated_block_count = 21;
  TestMachine machine;
  machine.AddFile("vantole.dat", FixtureBytes(file));
  const RunResult result = machine.Run(ProgramEntry);
  const std::string line =
      "Damaged data file \"vantole.dat\": block section: block count 21 is above 20";
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.report, line);
  EXPECT_EQ(machine.ScreenText(), line + "\n");
  EXPECT_EQ(machine.CursorRow(), 2);
  EXPECT_EQ(machine.Tones(), (std::vector<Tone>{{400, 50}}));
  EXPECT_EQ(machine.ClosedFiles(), (std::vector<std::string>{"vantole.dat"}));
}

TEST(StartUp, AFileThatCannotBeReadIsRunTimeError100) {
  const std::string bytes = FixtureBytes(SmallFile());
  struct {
    std::string bytes;
    FileFaults faults;
  } const cases[] = {{bytes.substr(0, kFontSectionsBytes + 3), {}},
                     {bytes, {.read_error_at = kFontSectionsBytes + 6}}};
  for (const auto& c : cases) {
    TestMachine machine;
    machine.AddFile("vantole.dat", c.bytes, c.faults);
    const RunResult result = machine.Run(ProgramEntry);
    EXPECT_EQ(result.exit_code, error_number::kRead);
    EXPECT_EQ(result.report, "Run-time error 100");
    EXPECT_TRUE(machine.ClosedFiles().empty());
  }
}

TEST(StartUp, AFailedCloseIsACloseError) {
  for (FixtureFile file : {SmallFile(), FixtureFile{.stated_block_count = 21}}) {
    TestMachine machine;
    machine.AddFile("vantole.dat", FixtureBytes(file), {.read_error_at = {}, .close_error = true});
    EXPECT_EQ(machine.Run(ProgramEntry).exit_code, error_number::kClose);
  }
}

}  // namespace
}  // namespace vantole
