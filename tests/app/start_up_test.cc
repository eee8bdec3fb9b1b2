// What start-up leaves on the screen, in which order it looks at the machine, and how it installs
// the font and loads the dictionary or refuses to.
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <string>

#include "app/data_file.h"
#include "app/program.h"
#include "console/dos_file.h"
#include "console/program_end.h"
#include "dict/data_file_format.h"
#include "dict/data_location.h"
#include "support/fixture_file.h"
#include "support/test_machine.h"

namespace vantole {
namespace {

// The text color comes first, then the background: the title is black on cyan, the window cyan on
// black.
constexpr Colors kTitleColors{Color::kBlack, Color::kCyan};
constexpr Colors kWindowColors{Color::kCyan, Color::kBlack};

// Runs the whole program with "ma" typed and then checks every cell of the 80 by 25 screen, so a
// blank cell left in the wrong colors fails too.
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
  // The prompt "Tìm chữ: " takes columns 1 to 9 and "ma" 10 and 11, which leaves the cursor at 12.
  // Window row 2 is screen row 3, as the title holds row 1.
  EXPECT_EQ(machine.CursorColumn(), 12) << "the cursor waits after the word";
  EXPECT_EQ(machine.CursorRow(), 3);
}

// The data file is there and could be opened, so the empty list of opened files shows that the
// adapter check ended the program first.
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
  // Whole lists are compared, so a second opening of the file, or of another one, fails here as
  // well.
  EXPECT_EQ(machine.OpenedFiles(), std::vector<std::string>{"vantole.dat"});
  EXPECT_EQ(machine.ClosedFiles(), std::vector<std::string>{"vantole.dat"});
}

TEST(StartUp, TheRefusalsCarryTheirMessageForTheRestoredTerminal) {
  TestMachine machine;
  const RunResult result = machine.Run(ProgramEntry);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.report, "Cannot find data file \"vantole.dat\"");
  // No file was added to this machine: the list records the attempt to open one, even though it
  // failed.
  EXPECT_EQ(machine.OpenedFiles(), std::vector<std::string>{"vantole.dat"});
}

// Rhymes a, ai, an and one block; the fixture with a block count above the limit is damaged.
FixtureFile SmallFile() {
  // The rhymes are set before the blocks because EntryOf is called on this same file object to
  // build the entry.
  FixtureFile file{.rhymes = {"a", "ai", "an"}};
  file.blocks = {{"b", {file.EntryOf(EntryKind::kHeadFirst, "ba", {"bai", "ban"})}}};
  return file;
}

TEST(StartUp, RefusesADamagedFileWithABeepAndItsDamageLineOnceItIsClosed) {
  FixtureFile file = SmallFile();
  // Only the stated count changes, the file still holding one block; 21 is the first count above
  // the limit of 20.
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
  // The line is 74 characters long and so fits in 80 columns; its line end alone moves the cursor
  // to row 2.
  EXPECT_EQ(machine.CursorRow(), 2);
  EXPECT_EQ(machine.Tones(), (std::vector<Tone>{{400, 50}}));
  EXPECT_EQ(machine.ClosedFiles(), (std::vector<std::string>{"vantole.dat"}));
}

// A file named with --data is called by its own name, as far as the screen can show it.
TEST(StartUp, RefusesADamagedFileByTheNameItWasOpenedBy) {
  FixtureFile file = SmallFile();
  file.stated_block_count = 21;
  // The control byte \x01 and the byte \xff, which is not valid UTF-8, each show as one '?' in the
  // report, while the Vietnamese letters stay.
  const std::string named = "dữ liệu/t\x01ừ\xff.dat";
  UseDataFile(named);
  TestMachine machine;
  machine.AddFile(named, FixtureBytes(file));
  const RunResult result = machine.Run(ProgramEntry);
  // The name is set outside the machine and outlives it, so it is put back before the next test,
  // which expects vantole.dat.
  UseDataFile(kDataFileName);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.report,
            "Damaged data file \"dữ liệu/t?ừ?.dat\": block section: block count 21 is above 20");
}

TEST(StartUp, AFileThatCannotBeReadIsRunTimeError100) {
  const std::string bytes = FixtureBytes(SmallFile());
  // Both cases fail beyond the two fonts, the first because the file ends three bytes after them,
  // the second by a fault six bytes after them. A file cut within a font that the adapter needs
  // gets the font refusal instead.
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
    // A run-time error ends the program without closing the file, where a damage refusal closes it
    // first.
    EXPECT_TRUE(machine.ClosedFiles().empty());
  }
}

TEST(StartUp, AFailedCloseIsACloseError) {
  // One file is good and one damaged. The damaged one would end with exit code 1, but it is closed
  // before it is refused, so the close error decides the exit code for both.
  for (FixtureFile file : {SmallFile(), FixtureFile{.stated_block_count = 21}}) {
    TestMachine machine;
    machine.AddFile("vantole.dat", FixtureBytes(file), {.read_error_at = {}, .close_error = true});
    EXPECT_EQ(machine.Run(ProgramEntry).exit_code, error_number::kClose);
  }
}

constexpr char kFontRefusal[] = "Unable to read EGA/VGA font file. Program terminated.";

// The two font sections, the short one of 'S' bytes and the tall one of 'T' bytes, then the rest.
std::string FontFile(std::size_t size) {
  // The resize cuts the file to the wanted length: kFont14Bytes leaves only the 'S' bytes, and
  // kFontSectionsBytes + 4 keeps everything up to the end of "rest".
  std::string bytes = std::string(kFont14Bytes, 'S') + std::string(kFont16Bytes, 'T') + "rest";
  bytes.resize(size);
  return bytes;
}

struct InstallCase {
  const char* name;
  AdapterKind kind;
  std::size_t file_size;
  int glyph_height;  // 0: refused
  // 'S' or 'T', telling which section was loaded; not looked at when the font is refused.
  char glyph_byte;
};

class Installation : public testing::TestWithParam<InstallCase> {};

TEST_P(Installation, LoadsTheFontThatFitsTheAdapterOrRefuses) {
  const InstallCase& c = GetParam();
  TestMachine test(c.kind);
  test.AddFile("vantole.dat", FontFile(c.file_size));
  VideoAdapter& adapter = test.machine().adapter;
  // Cleared first, so that 6 and 7 afterwards can only come from the installation, and 0 shows
  // that a refusal came before the cursor was set.
  adapter.cursor_start = adapter.cursor_end = 0;
  std::string after;
  const RunResult result = test.Run([&] {
    const std::unique_ptr<DosFile> file = test.OpenFile("vantole.dat");
    InstallFont(*file);
    std::string rest(8, '\0');
    // Asks for 8 bytes where at most 4 are left and cuts the string to the count read, so `after`
    // holds exactly what follows the fonts.
    rest.resize(ReadTolerant(*file, std::span(reinterpret_cast<std::uint8_t*>(rest.data()), 8)));
    after = rest;
  });
  if (c.glyph_height == 0) {
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.report, kFontRefusal);
    EXPECT_EQ(test.Bells(), 1);
    EXPECT_EQ(test.ScreenText(), std::string(kFontRefusal) + "\n");
    EXPECT_EQ(adapter.glyph_height, 0);
    EXPECT_EQ(adapter.cursor_start, 0) << "the cursor shape is not set";
    return;
  }
  EXPECT_FALSE(result.ended);
  EXPECT_EQ(test.ScreenText(), "") << "no message";
  EXPECT_EQ(test.Bells(), 0);
  EXPECT_EQ(adapter.glyph_height, c.glyph_height);
  // Each glyph has kMaxGlyphHeight bytes of font memory, whatever its height, so this is the last
  // line of glyph 255: for height 14, 255 * kMaxGlyphHeight + 13. The byte after it must still be
  // 0.
  const std::size_t last_line = 255 * kMaxGlyphHeight + c.glyph_height - 1;
  EXPECT_EQ(adapter.font[0], c.glyph_byte);
  EXPECT_EQ(adapter.font[last_line], c.glyph_byte);
  EXPECT_EQ(adapter.font[last_line + 1], 0);
  EXPECT_EQ(adapter.cursor_start, 6);
  EXPECT_EQ(adapter.cursor_end, 7);
  // The min keeps substr within the string when the file ends before the second font, as in
  // EgaOnlyTheShortFont, where nothing is left to read.
  EXPECT_EQ(after, FontFile(c.file_size).substr(std::min(c.file_size, kFontSectionsBytes)))
      << "the file goes on after both fonts";
}

// VGA needs both sections whole, although it loads only the tall one; EGA needs just the short
// one. The files one byte short mark the exact limit for each adapter.
INSTANTIATE_TEST_SUITE_P(
    FontFiles, Installation,
    testing::Values(InstallCase{"VgaTallFont", AdapterKind::kVga, kFontSectionsBytes + 4, 16, 'T'},
                    InstallCase{"EgaShortFont", AdapterKind::kEga, kFontSectionsBytes + 4, 14, 'S'},
                    InstallCase{"VgaOneByteShort", AdapterKind::kVga, kFontSectionsBytes - 1, 0, 0},
                    InstallCase{"VgaOnlyTheShortFont", AdapterKind::kVga, kFont14Bytes, 0, 0},
                    InstallCase{"EgaOnlyTheShortFont", AdapterKind::kEga, kFont14Bytes, 14, 'S'},
                    InstallCase{"EgaOneByteShort", AdapterKind::kEga, kFont14Bytes - 1, 0, 0}),
    [](const testing::TestParamInfo<InstallCase>& param_info) { return param_info.param.name; });

// A fault while reading gives the run-time error, not the refusal that a short file gets, and
// leaves the glyph height unset.
TEST(InstallFont, ReadErrorIsARunTimeError) {
  TestMachine test;
  test.AddFile("vantole.dat", FontFile(kFontSectionsBytes + 4), {.read_error_at = 5000});
  const RunResult result = test.Run([&] { InstallFont(*test.OpenFile("vantole.dat")); });
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.exit_code, 100);
  EXPECT_EQ(result.report, "Run-time error 100");
  EXPECT_EQ(test.machine().adapter.glyph_height, 0);
}

}  // namespace
}  // namespace vantole
