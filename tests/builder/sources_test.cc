/*
 * Checks the readers that turn source files into data for the builder: console fonts, word lists
 * and JSON definitions. Most inputs are built in memory and handed to a parser with a file name,
 * which must come back in the SourceError of a refused input. Font bytes go through ParsePsfFont,
 * and the resulting PsfFont then goes to BuildFontSection, which lays the glyphs out by character
 * code. Refusals are compared by message text, so the wording, line and column are part of what is
 * tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builder/font_section.h"
#include "builder/psf_font.h"
#include "builder/source_error.h"
#include "builder/sources.h"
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
    // Looks at one row deep in the glyphs, which shows that a glyph starts at its number times the
    // height, here 0xC4 * 14 = 2744.
    EXPECT_EQ(font.Glyph(0xC4)[2], TestGlyphRow(0xC4, 2));
  }
}

TEST(PsfFont, RefusesWhatIsNoUsableFont) {
  std::string no_table = Psf1Bytes(8);
  // Byte 2 of a version 1 header is the mode, whose flags tell of a Unicode table; with none set,
  // no glyph can be matched to a character.
  no_table[2] = 0;
  const std::string cut = Psf2Bytes(8).substr(0, 100);
  for (const std::string& bytes : {std::string("not a font"), no_table, cut}) {
    EXPECT_THROW(ParsePsfFont(bytes, "font"), SourceError) << bytes.size();
  }
}

TEST(PsfFont, ReadsGzipCompressedAndPlainFiles) {
  const TempDir dir;
  const std::string plain = dir.Write("plain.psf", Psf1Bytes(16));
  // Needs gzip on the machine. It is an ASSERT because the reads below make no sense without the
  // packed file.
  ASSERT_EQ(std::system(("gzip -c " + plain + " > " + dir.File("packed.psf.gz")).c_str()), 0);
  EXPECT_EQ(ReadPsfFont(dir.File("packed.psf.gz")).glyphs, ReadPsfFont(plain).glyphs);
  EXPECT_THAT([&] { ReadPsfFont(dir.File("missing.psf")); },
              ThrowsMessage<SourceError>(HasSubstr("missing.psf: cannot open")));
}

TEST(FontSection, PadsShortGlyphsAndLeavesNonCharactersBlank) {
  const std::vector<std::uint8_t> section =
      BuildFontSection(ParsePsfFont(Psf1Bytes(13), "font"), 14, "font");
  ASSERT_EQ(section.size(), kFont14Bytes);
  // The section has no header: code 2, for example, takes bytes 28 to 41.
  const auto glyph = [&](int code) {
    return std::vector<std::uint8_t>(section.begin() + code * 14, section.begin() + code * 14 + 14);
  };
  std::vector<std::uint8_t> expected;
  for (int row = 0; row < 13; ++row) expected.push_back(TestGlyphRow(0x02, row));
  // The missing fourteenth line is added at the bottom, so the letter keeps its place from the
  // top.
  expected.push_back(0);
  EXPECT_EQ(glyph(0x02), expected);  // Ạ, a letter below 32
  for (const int blank : {0, 1, 7, 8, 13, 27, 127, 0x91, 0xFC}) {
    EXPECT_EQ(glyph(blank), std::vector<std::uint8_t>(14, 0)) << blank;
  }
}

TEST(FontSection, RefusesFontsThatDoNotFit) {
  // The height is right for the section, so the erased letter is the one reason left for refusing.
  PsfFont lacking = ParsePsfFont(Psf1Bytes(16), "font");
  lacking.glyph_of.erase(U'ữ');
  EXPECT_THAT([&] { BuildFontSection(lacking, 16, "f.psf"); },
              ThrowsMessage<SourceError>(HasSubstr("f.psf: no glyph for U+1EEF ữ (code 187)")));
  // Short glyphs are padded, but taller ones are never cut: 16 lines do not go into 14.
  EXPECT_THROW(BuildFontSection(ParsePsfFont(Psf1Bytes(16), "font"), 14, "font"), SourceError);
}

TEST(PsfFont, RefusesGlyphSizesThatMakeNoSense) {
  std::string flat = Psf1Bytes(0);
  std::string mismatched = Psf2Bytes(16);
  mismatched[20] = 15;  // bytes per glyph
  // The widest width a header can give, whose byte count would overflow.
  std::string widest = Psf2Bytes(16);
  // The width is the last word of the header, low byte first: 2147483647. Rounding it up to whole
  // bytes by adding 7 would pass the range of a signed 32-bit number.
  widest.replace(28, 4, "\xFF\xFF\xFF\x7F");
  const struct {
    std::string bytes;
    const char* message;
  } cases[] = {
      {flat, "f.psf: has glyphs of height 0"},
      {mismatched, "f.psf: says its glyphs take 15 bytes, but 16 lines of 8 dots take 16"},
      {widest, "f.psf: has an impossible glyph height or width"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { ParsePsfFont(c.bytes, "f.psf"); },
                ThrowsMessage<SourceError>(HasSubstr(c.message)));
  }
}

TEST(WordList, TakesOneWordALine) {
  // Line ends may be CR LF, an empty line gives no word, the last line needs no line end, and a
  // tab inside a word is kept.
  EXPECT_THAT(ParseWordList("a\r\nmồ mả\n\nsữa\tchua", "w.txt"),
              ElementsAre("a", "mồ mả", "sữa\tchua"));
}

TEST(WordList, RefusesWhatIsNoTextWithTheLine) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"mả\nm\xE1\xBA\n", "w.txt: line 2, column 2: a byte that is not UTF-8, not a word list"},
      {"\x7F"
       "ELF\x02\x01\x01",
       "w.txt: line 1, column 1: a control character"},
      {std::string("ma\n\nm\0a", 6), "w.txt: line 3, column 2: a control character"},
      {"a\n" + std::string(kMaxWordLineBytes + 1, 'a'), "w.txt: line 2, column 4097: longer than"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { ParseWordList(c.text, "w.txt"); },
                ThrowsMessage<SourceError>(HasSubstr(c.message)))
        << c.text;
  }
  // The limit itself is allowed; one byte more is refused above, at column 4097.
  EXPECT_THAT(ParseWordList(std::string(kMaxWordLineBytes, 'a'), "w.txt"), testing::SizeIs(1));
}

TEST(Definitions, TakesEachSenseDefinitionAndPassesOverTheRest) {
  const std::vector<DefinedWord> words = ParseDefinitions(
      R"({"m\u1ea3": [{"example": "x", "definition": "m\u1ed9", "pos": "N", "n": 1.5e3},
                       {"definition": "t\u00e0i, \"gi\u1ecfi\" \ud83d\ude00", "sub": [true, null]},
                       {"definition": 3, "more": {"definition": "deeper"}}],
          "ma": [], "ma": [{}]})",
      "d.json");
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].word, "mả");
  EXPECT_THAT(words[0].definitions, ElementsAre("mộ", "tài, \"giỏi\" 😀"));
  EXPECT_EQ(words[1].word, "ma");
  EXPECT_TRUE(words[1].definitions.empty());
  EXPECT_EQ(words[2].word, "ma");
}

TEST(Definitions, RefusesOtherShapesAndTextBeyondTheLimitsWithThePlace) {
  // The object, the array and the sense are three levels, so the 62nd bracket is the 65th level.
  // It stands after 14 characters, at column 76.
  const std::string deep = R"({"ma": [{"x": )" + std::string(kMaxJsonDepth, '[');
  const std::string long_string =
      R"({"ma": [{"definition": ")" + std::string(kMaxJsonStringBytes + 1, 'a') + R"("}]})";
  // Columns count bytes: ả takes three, which puts the brace after "mả" at column 10. The overlong
  // string opens at column 24 and is refused at its closing quote, 24 + 65537 + 1 = 65562.
  const struct {
    std::string json;
    const char* message;
  } cases[] = {
      {R"(["ma"])", "d.json: line 1, column 1: the text is not an object of words"},
      {"{\"ma\": [{}],\n \"mả\": {}}",
       "d.json: line 2, column 10: the senses of \"mả\" are not an array"},
      {R"({"ma": [{}, "x"]})", "d.json: line 1, column 15: a sense of \"ma\" is not an object"},
      {deep, "d.json: line 1, column 76: nested more than 64 deep"},
      {long_string, "d.json: line 1, column 65562: a string longer than 65536 bytes"},
      {R"({"ma": [{"definition": "x"}]} extra)", "d.json: line 1, column 31: JSON: syntax error"},
      {R"({"ma": [{"definition": "x\u12"}]})", "d.json: line 1, column 30: JSON: syntax error"},
      {R"({"ma": [{"definition": "x)", "d.json: line 1, column 25: JSON: syntax error"},
      {R"({"ma": [{"definition": "\ud800"}]})", "d.json: line 1, column 31: JSON: syntax error"},
      {"{\"ma\": [{\"definition\": \"m\xE1\xBA\"}]}",
       "d.json: line 1, column 28: JSON: syntax error"},
      {R"({"ma" [])", "d.json: line 1, column 7: JSON: syntax error"},
      {"", "d.json: line 1, column 1: JSON: syntax error"},
  };
  for (const auto& c : cases) {
    // Prints no more than 80 bytes of a failing case, since one of them is over 65536 long.
    EXPECT_THAT([&] { ParseDefinitions(c.json, "d.json"); },
                ThrowsMessage<SourceError>(HasSubstr(c.message)))
        << c.json.substr(0, 80);
  }
}

TEST(Definitions, ReadsNestingAtTheLimitAndNoDeeper) {
  // Three levels are open before the brackets, so taking 3 off brings the deepest one to the limit
  // exactly.
  const std::string at_limit = R"({"ma": [{"x": )" + std::string(kMaxJsonDepth - 3, '[') +
                               std::string(kMaxJsonDepth - 3, ']') + "}]}";
  EXPECT_THAT(ParseDefinitions(at_limit, "d.json"), testing::SizeIs(1));
  // Far past the limit, and without the parser's own stack growing with it.
  EXPECT_THROW(ParseDefinitions(std::string(1'000'000, '['), "d.json"), SourceError);
}

}  // namespace
}  // namespace vantole
