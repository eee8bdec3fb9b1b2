/*
 * Feeds the source readers small handmade inputs and checks what comes out or which SourceError is
 * thrown. Font bytes go through ParsePsfFont, and from there BuildFontSection lays the glyphs out
 * by character code; word lists and JSON definitions are parsed straight from strings. The tests
 * share no state, and files are written only for the gzip test, in a folder of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "build/font_section.h"
#include "build/psf_font.h"
#include "build/source_error.h"
#include "build/sources.h"
#include "dict/data_file_format.h"
#include "support/psf_bytes.h"
#include "support/temp_dir.h"

namespace vantole {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(PsfFont, BothVersionsNameGlyphsBySingleCharactersOnly) {
  for (const std::string& bytes : {Psf1Bytes(14), Psf2Bytes(14)}) {
    const PsfFont font = ParsePsfFont(bytes, "font");
    EXPECT_EQ(font.height, 14);
    EXPECT_EQ(font.glyphs.size(), 256u * 14);
    // The sequences after glyph 0 hold "a" and "e"; they must not take those letters over.
    EXPECT_EQ(font.glyph_of.at(U'a'), 'a');
    EXPECT_EQ(font.glyph_of.at(U'e'), 'e');
    EXPECT_EQ(font.glyph_of.at(U'ẩ'), 0xC4);
    // Each row is one byte here, 256 glyphs of 14 rows making 256 * 14 bytes, so index 2 is the
    // third row from the top.
    EXPECT_EQ(font.Glyph(0xC4)[2], TestGlyphRow(0xC4, 2));
  }
}

TEST(PsfFont, RefusesWhatIsNoUsableFont) {
  // Byte 2 of a PSF1 header is the mode, whose flags announce the Unicode table. Without that
  // table no glyph can be matched to a character.
  std::string no_table = Psf1Bytes(8);
  no_table[2] = 0;
  // A PSF2 header takes 32 bytes, so 68 remain of the 256 * 8 that the glyphs need.
  const std::string cut = Psf2Bytes(8).substr(0, 100);
  for (const std::string& bytes : {std::string("not a font"), no_table, cut}) {
    EXPECT_THROW(ParsePsfFont(bytes, "font"), SourceError) << bytes.size();
  }
}

TEST(PsfFont, ReadsGzipCompressedAndPlainFiles) {
  const TempDir dir;
  const std::string plain = dir.Write("plain.psf", Psf1Bytes(16));
  ASSERT_EQ(std::system(("gzip -c " + plain + " > " + dir.File("packed.psf.gz")).c_str()), 0);
  EXPECT_EQ(ReadPsfFont(dir.File("packed.psf.gz")).glyphs, ReadPsfFont(plain).glyphs);
  EXPECT_THAT([&] { ReadPsfFont(dir.File("missing.psf")); },
              ThrowsMessage<SourceError>(HasSubstr("missing.psf: cannot open")));
}

TEST(FontSection, PadsShortGlyphsAndLeavesNonCharactersBlank) {
  // A 13-line font is accepted for a 14-line section: each glyph keeps its rows at the top and
  // gets one zero row below. The glyph of code 2 thus fills bytes 28 to 41, the last of them 0.
  const std::vector<std::uint8_t> section =
      BuildFontSection(ParsePsfFont(Psf1Bytes(13), "font"), 14, "font");
  ASSERT_EQ(section.size(), kFont14Bytes);
  const auto glyph = [&](int code) {
    return std::vector<std::uint8_t>(section.begin() + code * 14, section.begin() + code * 14 + 14);
  };
  std::vector<std::uint8_t> expected;
  for (int row = 0; row < 13; ++row) expected.push_back(TestGlyphRow(0x02, row));
  expected.push_back(0);
  EXPECT_EQ(glyph(0x02), expected);  // Ạ, a letter below 32
  for (const int blank : {0, 1, 7, 8, 13, 27, 127, 0x91, 0xFC}) {
    EXPECT_EQ(glyph(blank), std::vector<std::uint8_t>(14, 0)) << blank;
  }
}

TEST(FontSection, RefusesFontsThatDoNotFit) {
  PsfFont lacking = ParsePsfFont(Psf1Bytes(16), "font");
  // Only the mapping goes; the glyph's rows stay. The message must name the file, the character
  // and its code, so that the font can be mended.
  lacking.glyph_of.erase(U'ữ');
  EXPECT_THAT([&] { BuildFontSection(lacking, 16, "f.psf"); },
              ThrowsMessage<SourceError>(HasSubstr("f.psf: no glyph for U+1EEF ữ (code 187)")));
  // Padding works one way only: a font taller than the section is refused, not cropped.
  EXPECT_THROW(BuildFontSection(ParsePsfFont(Psf1Bytes(16), "font"), 14, "font"), SourceError);
}

TEST(WordList, TakesOneWordALine) {
  // The carriage return is no part of the word, an empty line gives no word, and the last line
  // counts without a newline.
  EXPECT_THAT(ParseWordList("a\r\nmồ mả\n\nsữa chua"), ElementsAre("a", "mồ mả", "sữa chua"));
}

TEST(Definitions, TakesEachSenseDefinitionAndPassesOverTheRest) {
  const std::vector<DefinedWord> words = ParseDefinitions(
      R"({"m\u1ea3": [{"example": "x", "definition": "m\u1ed9", "pos": "N", "n": 1.5e3},
                       {"definition": "t\u00e0i, \"gi\u1ecfi\" \ud83d\ude00", "sub": [true, null]}],
          "ma": []})",
      "d.json");
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].word, "mả");
  EXPECT_THAT(words[0].definitions, ElementsAre("mộ", "tài, \"giỏi\" 😀"));
  EXPECT_EQ(words[1].word, "ma");
  EXPECT_TRUE(words[1].definitions.empty());
}

TEST(Definitions, RefusesOtherShapesWithThePlace) {
  for (const char* json : {R"(["ma"])", R"({"ma": [{"definition": "x"}]} extra)",
                           R"({"ma": [{"definition": "x\u12"}]})", R"({"ma": [{"definition": "x)",
                           R"({"ma": [{"definition": "\ud800"}]})", R"({"ma" [])"}) {
    EXPECT_THAT([&] { ParseDefinitions(json, "d.json"); },
                ThrowsMessage<SourceError>(HasSubstr("d.json: ")))
        << json;
  }
}

}  // namespace
}  // namespace vantole
