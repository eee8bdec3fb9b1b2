// The font installation from the head of the data file.
#include "app/font_install.h"

#include <gtest/gtest.h>

#include <string>

#include "console/dos_file.h"
#include "dict/data_file_format.h"
#include "support/test_machine.h"

namespace vantole {
namespace {

constexpr char kRefusal[] = "Unable to read EGA/VGA font file. Program terminated.";

// The two font sections, the short one of 'S' bytes and the tall one of 'T' bytes, then the rest.
std::string FontFile(std::size_t size) {
  std::string bytes = std::string(kFont14Bytes, 'S') + std::string(kFont16Bytes, 'T') + "rest";
  // resize cuts the sample to the wanted length: kFont14Bytes leaves just the 'S' section, and one
  // byte less leaves that section incomplete.
  bytes.resize(size);
  return bytes;
}

struct InstallCase {
  const char* name;
  AdapterKind kind;
  std::size_t file_size;
  int glyph_height;  // 0: refused
  char glyph_byte;
};

class Installation : public testing::TestWithParam<InstallCase> {};

TEST_P(Installation, LoadsTheFontThatFitsTheAdapterOrRefuses) {
  const InstallCase& c = GetParam();
  TestMachine test(c.kind);
  test.AddFile("vantole.dat", FontFile(c.file_size));
  VideoAdapter& adapter = test.machine().adapter;
  // Both start at 0 so that the 6 and 7 expected later can only come from the installation, and a
  // refusal shows as untouched zeros.
  adapter.cursor_start = adapter.cursor_end = 0;
  std::string after;
  const RunResult result = test.Run([&] {
    const std::unique_ptr<DosFile> file = test.OpenFile("vantole.dat");
    InstallFont(*file);
    std::string rest(8, '\0');
    // Shrinking to the count that was read keeps padding NULs out of the comparison; asking for 8
    // bytes when at most 4 remain also shows where the file ends.
    rest.resize(ReadTolerant(*file, std::span(reinterpret_cast<std::uint8_t*>(rest.data()), 8)));
    after = rest;
  });
  if (c.glyph_height == 0) {
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.report, kRefusal);
    EXPECT_EQ(test.Bells(), 1);
    EXPECT_EQ(test.ScreenText(), std::string(kRefusal) + "\n");
    EXPECT_EQ(adapter.glyph_height, 0);
    EXPECT_EQ(adapter.cursor_start, 0) << "the cursor shape is not set";
    return;
  }
  EXPECT_FALSE(result.ended);
  EXPECT_EQ(test.ScreenText(), "") << "no message";
  EXPECT_EQ(test.Bells(), 0);
  EXPECT_EQ(adapter.glyph_height, c.glyph_height);
  // Glyphs are stored kMaxGlyphHeight lines apart whatever their height, so this is the last used
  // line of glyph 255: 255 * kMaxGlyphHeight + 13 for a height of 14. The byte after it must still
  // be 0, which catches a copy of too many lines.
  const std::size_t last_line = 255 * kMaxGlyphHeight + c.glyph_height - 1;
  EXPECT_EQ(adapter.font[0], c.glyph_byte);
  EXPECT_EQ(adapter.font[last_line], c.glyph_byte);
  EXPECT_EQ(adapter.font[last_line + 1], 0);
  EXPECT_EQ(adapter.cursor_start, 6);
  EXPECT_EQ(adapter.cursor_end, 7);
  // For a file of kFont14Bytes the minimum is the file's size, so substr gives an empty string
  // instead of throwing for a start past the end.
  EXPECT_EQ(after, FontFile(c.file_size).substr(std::min(c.file_size, kFontSectionsBytes)))
      << "the file goes on after both fonts";
}

INSTANTIATE_TEST_SUITE_P(
    FontFiles, Installation,
    testing::Values(InstallCase{"VgaTallFont", AdapterKind::kVga, kFontSectionsBytes + 4, 16, 'T'},
                    InstallCase{"EgaShortFont", AdapterKind::kEga, kFontSectionsBytes + 4, 14, 'S'},
                    InstallCase{"VgaOneByteShort", AdapterKind::kVga, kFontSectionsBytes - 1, 0, 0},
                    InstallCase{"VgaOnlyTheShortFont", AdapterKind::kVga, kFont14Bytes, 0, 0},
                    InstallCase{"EgaOnlyTheShortFont", AdapterKind::kEga, kFont14Bytes, 14, 'S'},
                    InstallCase{"EgaOneByteShort", AdapterKind::kEga, kFont14Bytes - 1, 0, 0}),
    [](const testing::TestParamInfo<InstallCase>& param_info) { return param_info.param.name; });

// A failing read differs from a file that is too short: it ends with code 100 and not with the
// refusal's code 1.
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
