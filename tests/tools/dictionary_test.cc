// Tests on the dictionary that the build makes from the real sources.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "builder/builder.h"
#include "builder/corrections.h"
#include "builder/frequency_build.h"
#include "builder/psf_font.h"
#include "dict/data_file_format.h"
#include "dict/data_file_reader.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "text/letter_table.h"
#include "text/tone_swap.h"

namespace vantole {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kSources = VANTOLE_SOURCES_DIR;

// The inputs that the rebuild tests feed to the builder again. They have to match those that
// VANTOLE_DATA_FILE was built from, or the byte-for-byte comparison fails. Members are filled by
// position, so the Fixed13 font goes in as font14.
BuildSources RealSources() {
  return {{kSources + "/Viet74K.txt"},
          {kSources + "/dictionary.json"},
          kSources + "/Vietnamese-Fixed13.psf.gz",
          kSources + "/Vietnamese-Fixed16.psf.gz",
          {VANTOLE_CORRECTIONS_FILE}};
}

// The lookup's output for the typed word, and for its twin.
struct Groups {
  std::string word;
  std::string twin;
};

// The word is passed in single quotes, so that mark keys such as ? and ~ arrive as typed; it must
// hold no single quote itself.
Groups LookUp(const std::string& typed) {
  const ProgramRun run = RunProgram(std::string(VANTOLE_LOOKUP_TOOL) + " --data " +
                                    VANTOLE_DATA_FILE + " '" + typed + "'");
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // With "A\n\nB\n" the gap is at 1: the word keeps its line end, "A\n", and the twin starts after
  // the blank line, "B\n".
  const std::size_t gap = run.out.find("\n\n");
  if (gap == std::string::npos) return {run.out, ""};
  return {run.out.substr(0, gap + 1), run.out.substr(gap + 2)};
}

struct PairCase {
  const char* typed;
  const char* in_word;  // a compound shown under the word as typed
  const char* in_twin;  // one shown under its twin, and not under the word
};

TEST(BuiltDictionary, ShowsWellKnownCompoundsUnderTheRightSpelling) {
  const PairCase cases[] = {
      {"mả", "mồ mả", "mã số"},        {"ma~", "binh mã", "mồ mả"},
      {"ma~", "mã số", "mả cha"},      {"nghĩ", "suy nghĩ", "nghỉ ngơi"},
      {"sửa", "sửa chữa", "sữa chua"}, {"su+~a", "sữa chua", "sửa chữa"},
      {"kỹ", "kỹ thuật", "thế kỷ"},    {"ki~", "kĩ thuật", "kỉ niệm"},
      {"đã", "đã đành", "đả đảo"},     {"nhu+~ng", "không những", "nhửng nhưng"},
  };
  // Both directions are checked, so a compound listed under both spellings fails. For "mả" the
  // word's group has "mồ mả" and not "mã số", and the twin's group the reverse.
  for (const PairCase& pair : cases) {
    const Groups groups = LookUp(pair.typed);
    EXPECT_THAT(groups.word, AllOf(HasSubstr(pair.in_word), Not(HasSubstr(pair.in_twin))))
        << pair.typed;
    EXPECT_THAT(groups.twin, AllOf(HasSubstr(pair.in_twin), Not(HasSubstr(pair.in_word))))
        << pair.typed;
  }
}

TEST(BuiltDictionary, ShowsAMarkedWordThatHasNothingToList) {
  for (const char* typed : {"ga~", "he^~", "co~ng", "xue^?", "ru+o+~i"}) {
    const Groups groups = LookUp(typed);
    EXPECT_THAT(groups.word, StartsWith(" - ")) << typed;
    EXPECT_THAT(groups.word, Not(HasSubstr("Không có"))) << typed;
  }
  // The whole group: one line with the word alone, its line end kept by LookUp.
  EXPECT_EQ(LookUp("ga~").word, " - gã\n");
}

// The tone may stand on either vowel, o or a, and each typed spelling has to find compounds
// written both ways. The ngã twin has none, so its group is the message that there is no such
// word.
TEST(BuiltDictionary, LookupListsBothTonePlacementsTogether) {
  for (const char* typed : {"hỏa", "hoả"}) {
    const Groups groups = LookUp(typed);
    EXPECT_THAT(groups.word, AllOf(HasSubstr("dầu hỏa"), HasSubstr("hoả hoạn"))) << typed;
    EXPECT_THAT(groups.twin, HasSubstr("Không có chữ")) << typed;
  }
  EXPECT_THAT(LookUp("thuy?").word, AllOf(HasSubstr("thủy"), HasSubstr("thuỷ")));
}

TEST(BuiltDictionary, LookupListsAsTheWindowShows) {
  const Groups groups = LookUp("ma?");
  EXPECT_THAT(groups.word, StartsWith(" - "));
  EXPECT_THAT(groups.word, HasSubstr("\n - mả (mộ), "));  // glosses share a line
  EXPECT_THAT(groups.word, Not(HasSubstr(", \n")));       // no list keeps its last comma
  EXPECT_THAT(groups.word, Not(HasSubstr(" \n")));        // trailing blanks are dropped
}

TEST(BuiltDictionary, PassesTheLoadersChecks) {
  const ProgramRun run =
      RunProgram(std::string(VANTOLE_DATA_TOOL) + " verify " + VANTOLE_DATA_FILE);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_THAT(run.out, AllOf(StartsWith(std::string(VANTOLE_DATA_FILE) + ": "),
                             HasSubstr(" rhymes, 20 blocks of "), HasSubstr(" HeadLast\n")));
}

TEST(BuiltDictionary, IsTheSameByteForByteWhenBuiltAgain) {
  const std::string built = ReadBytes(VANTOLE_DATA_FILE);
  ASSERT_GT(built.size(), kFontSectionsBytes);
  // Compared inside EXPECT_TRUE, so a mismatch reports only false and does not print two whole
  // binary files.
  EXPECT_TRUE(BuildDataFile(RealSources()) == built);
}

TEST(BuiltDictionary, CountsTheSameFrequenciesWhenBuiltAgain) {
  const std::string built = ReadBytes(VANTOLE_FREQUENCY_FILE);
  // The corrected word list goes into the count too, so the result can change with the corrections
  // file as well as with the running text.
  const TextFrequencies again =
      CountTextFiles({kSources + "/running-text.txt"}, {kSources + "/running-strings.txt"},
                     CorrectedWords(RealSources()), ReadBytes(kSources + "/text-sources.txt"));
  EXPECT_TRUE(SerializeFrequencies(again) == built);
  EXPECT_THAT(again.sources, HasSubstr("firefox-esr-l10n-vi "));
}

// A correction that no longer finds its word would hide that the sources have changed.
TEST(BuiltDictionary, EveryCorrectionStillChangesSomething) {
  const std::vector<Correction> corrections = ReadCorrections(VANTOLE_CORRECTIONS_FILE);
  // An empty list would pass the loop below with nothing checked.
  ASSERT_FALSE(corrections.empty());
  const std::vector<std::string> words = ReadWordList(kSources + "/Viet74K.txt");
  const std::vector<DefinedWord> definitions = ReadDefinitions(kSources + "/dictionary.json");
  for (const Correction& correction : corrections) {
    // Each is tried on the sources as read, not on the result of the corrections before it.
    EXPECT_TRUE(ChangesSomething(correction, words, definitions))
        << "line " << correction.line << ": " << correction.word;
  }
}

// The data file opens with two glyph tables, the 14 font at 0 and the 16 font at kFont14Bytes,
// with one byte per glyph line: code 2 starts at offset + 2 * lines.
TEST(BuiltDictionary, DrawsEachLetterWithItsFontsGlyph) {
  const std::string built = ReadBytes(VANTOLE_DATA_FILE);
  ASSERT_GT(built.size(), kFontSectionsBytes);
  const BuildSources sources = RealSources();
  const struct {
    PsfFont font;
    std::size_t offset;
    std::size_t lines;
  } sections[] = {{ReadPsfFont(sources.font14), 0, kShortFontLines},
                  {ReadPsfFont(sources.font16), kFont14Bytes, kTallFontLines}};
  for (const auto& section : sections) {
    for (int code = 0; code < kGlyphCount; ++code) {
      const std::optional<char32_t> character = UnicodeOf(static_cast<Code>(code));
      // A code with no character has nothing to look up in the font, and a space is blank, which
      // the last check in this loop refuses.
      if (!character || *character == U' ') continue;
      const auto font_glyph = section.font.Glyph(section.font.glyph_of.at(*character));
      std::string expected(font_glyph.begin(), font_glyph.end());
      // A font glyph with fewer lines than its cell is filled up with blank lines at the bottom.
      expected.resize(section.lines, '\0');
      const std::string glyph = built.substr(section.offset + code * section.lines, section.lines);
      EXPECT_EQ(glyph, expected) << "code " << code << ", " << section.lines << " lines";
      // A glyph that is blank in the font itself would pass the comparison above.
      EXPECT_NE(glyph, std::string(section.lines, '\0')) << "code " << code;
    }
    // What the program is for: a hỏi letter never looks like its ngã twin, in either case.
    const auto glyph_of = [&](Code code) {
      return built.substr(section.offset + code * section.lines, section.lines);
    };
    // The first 12 codes pair with the next 12: entry 0 with 12, entry 11 with 23. They are
    // lower-case codes, and the row found for each gives the upper-case one.
    const TextView twins = ToneSwapTable();
    for (std::size_t i = 0; i < 12; ++i) {
      for (const LetterRow& row : kLetterTable) {
        if (row.lower != CodeAt(twins, i)) continue;
        const LetterRow& twin =
            *std::ranges::find(kLetterTable, CodeAt(twins, i + 12), &LetterRow::lower);
        EXPECT_NE(glyph_of(row.lower), glyph_of(twin.lower)) << int{row.lower};
        EXPECT_NE(glyph_of(row.upper), glyph_of(twin.upper)) << int{row.upper};
      }
    }
  }
}

}  // namespace
}  // namespace vantole
