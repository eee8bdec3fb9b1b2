// The command lines of vantole-data and vantole-lookup: their answers and exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dict/data_file_format.h"
#include "support/psf_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "text/unicode.h"
#include "text/word_entry.h"

namespace vantole {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::string kData = VANTOLE_DATA_TOOL;
const std::string kLookup = VANTOLE_LOOKUP_TOOL;

// Marks compose as they are typed, capitals become small, and blanks and digits are skipped: in ma
// 1? the question mark still meets the a and gives mả. An empty text gives an empty word and not a
// refusal.
TEST(TypedWord, EntersTheCharactersAsTheQueryLoopDoesKeys) {
  const struct {
    const char* typed;
    const char* word;
  } cases[] = {
      {"ma?", "mả"},
      {"MA~", "mã"},
      {"nghĩ", "nghĩ"},
      {"su+~a", "sữa"},
      {"ddax", "đax"},
      {"ma 1?", "mả"},
      {"", ""},
      {"a\xCC\x89", "ả"},  // a with a combining hook above
      {"nghieeng nghieng", "nghiêngnghieng"},
      {"abcdefghijklmnopq", "abcdefghijklmno"},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedWord(c.typed), FromUtf8(c.word)) << c.typed;
  // A character outside the display set refuses the whole text, unlike a blank or digit, which is
  // passed over.
  EXPECT_EQ(TypedWord("中"), std::nullopt);
}

TEST(LookupCommand, ExitCodesTellWhatHappened) {
  const std::string data = std::string(" --data ") + VANTOLE_DATA_FILE;
  const ProgramRun no_mark = RunProgram(kLookup + data + " ma? la");
  // One word without hỏi or ngã is enough for exit code 1, even though the word before it was
  // found.
  EXPECT_EQ(no_mark.exit_code, 1);
  EXPECT_THAT(no_mark.out, HasSubstr("\n\n **** Chữ không có dấu hỏi/ngã! ****\n"));
  EXPECT_EQ(RunProgram(kLookup + " --help").exit_code, 0);
  // Exit code 2 stands for a run that could not do its work: an unknown option, a word outside the
  // character set, or a data file that cannot be read.
  for (const std::string& bad : {kLookup + data + " --frob ma?", kLookup + data + " 中",
                                 kLookup + " --data /nonexistent ma?"}) {
    EXPECT_EQ(RunProgram(bad).exit_code, 2) << bad;
  }
}

// One machine serves all the words of a run, a repeated word is printed from its first lookup and
// a twin from the parts shown for its word: every word must still print what a run of its own
// prints, given on the command line or on standard input. The words are many, as a text's are,
// so that the output is written from the kept parts in many writes.
TEST(LookupCommand, EachWordPrintsWhatItsOwnRunPrints) {
  const std::string lookup = kLookup + " --data " + VANTOLE_DATA_FILE;
  const std::vector<std::string> words = {"nghĩa", "mả", "nghĩa", "la",  "ma?",
                                          "ngã",   "mã", "MẢ",    "ngả", "nghĩa"};
  std::vector<std::string> own;
  for (const std::string& word : words) own.push_back(RunProgram(lookup + " " + word).out);
  std::string alone;
  std::string all = lookup;
  std::string input;
  for (std::size_t i = 0; i < 2500; ++i) {
    if (!alone.empty()) alone += "\n";
    alone += own[i % words.size()];
    all += " " + words[i % words.size()];
    input += words[i % words.size()] + (i % 2 ? " " : "\n");
  }
  for (const ProgramRun& run : {RunProgram(all), RunProgram(lookup, input)}) {
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, alone);
  }
}

// A word without hỏi or ngã prints one short line: the output's pieces fill a write long before
// its bytes reach a place where writes end, and must all still be printed.
TEST(LookupCommand, PrintsEveryLineOfManyShortLookups) {
  const std::string lookup = kLookup + " --data " + VANTOLE_DATA_FILE;
  const std::string own = RunProgram(lookup + " la").out;
  std::string input;
  std::string alone;
  for (int i = 0; i < 20000; ++i) {
    input += "la\n";
    alone += (i > 0 ? "\n" : "") + own;
  }
  const ProgramRun run = RunProgram(lookup, input);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, alone);
}

class DataCommand : public ::testing::Test {
 protected:
  // Returns the command without running it, but does write both fonts into the folder on each
  // call. Tests can thus count on f14.psf and f16.psf being there afterwards.
  std::string Build(const std::string& words_file) const {
    return kData + " build --words " + words_file + " --font14 " +
           dir_.Write("f14.psf", Psf1Bytes(14)) + " --font16 " +
           dir_.Write("f16.psf", Psf2Bytes(16)) + " --output " + dir_.File("vantole.dat");
  }
  TempDir dir_;
};

TEST_F(DataCommand, BuildsVerifiesAndDumps) {
  ASSERT_EQ(RunProgram(Build(dir_.Write("words.txt", "mồ mả\n"))).exit_code, 0);
  const ProgramRun verify = RunProgram(kData + " verify " + dir_.File("vantole.dat"));
  EXPECT_EQ(verify.exit_code, 0);
  // The rhymes are those of mồ and mả. The blocks are m, with one entry of 3 + 2 bytes, and the
  // empty catch-all.
  EXPECT_THAT(verify.out, HasSubstr(": 2 rhymes, 2 blocks of 5 bytes; entries: 0 Phrase"));
  const ProgramRun dump = RunProgram(kData + " dump " + dir_.File("vantole.dat"));
  EXPECT_EQ(dump.exit_code, 0);
  EXPECT_THAT(dump.out, HasSubstr("\n  HeadLast mả: mồ\n"));
}

TEST_F(DataCommand, AFailedBuildLeavesThePreviousFileAlone) {
  // Stands in for a good older file; its content must come through all three failed builds.
  dir_.Write("vantole.dat", "previous");
  const ProgramRun missing = RunProgram(Build(dir_.File("missing.txt")));
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_THAT(missing.err, StartsWith("vantole-data: " + dir_.File("missing.txt")));
  std::string digits;
  // Lines such as ả0 and ả1 do carry a hỏi vowel, but the digit keeps them from being syllables,
  // so the list is readable and still yields no word.
  for (int i = 0; i < 300; ++i) digits += "ả" + std::to_string(i) + "\n";
  const ProgramRun no_words = RunProgram(Build(dir_.Write("words.txt", digits)));
  EXPECT_EQ(no_words.exit_code, 2);
  EXPECT_THAT(no_words.err, HasSubstr("no word with a hỏi or ngã syllable"));
  EXPECT_EQ(ReadBytes(dir_.File("vantole.dat")), "previous");
  EXPECT_EQ(RunProgram(kData + " build --font14 " + dir_.File("f14.psf") + " --font16 " +
                       dir_.Write("bad.psf", "no font") + " --output " + dir_.File("vantole.dat"))
                .exit_code,
            2);
  EXPECT_EQ(ReadBytes(dir_.File("vantole.dat")), "previous");
  // These are words.txt, f14.psf, f16.psf, bad.psf and vantole.dat; missing.txt was never made.
  EXPECT_EQ(dir_.EntryCount(), 5u);  // the sources and the old file: no temporary file is left
}

// The definitions' lines and the programs' strings in one file, or in two for build's --strings.
TEST_F(DataCommand, WritesTheProgramsStringsApartWhenAsked) {
  std::filesystem::create_directories(dir_.File("l10n/pack"));
  const std::string text = kData + " text --definitions " +
                           dir_.Write("d.json", R"({"mả": [{"definition": "mồ mả"}]})") +
                           " --l10n " + dir_.File("l10n") + " --line-sources " +
                           dir_.File("sources.txt") + " --output " + dir_.File("text.txt");
  dir_.Write("l10n/pack/a.properties", "x = mã số\n");
  ASSERT_EQ(RunProgram(text).exit_code, 0);
  EXPECT_EQ(dir_.Read("text.txt"), "mồ mả\nmã số\n");
  ASSERT_EQ(RunProgram(text + " --strings-output " + dir_.File("strings.txt")).exit_code, 0);
  EXPECT_EQ(dir_.Read("text.txt"), "mồ mả\n");
  EXPECT_EQ(dir_.Read("strings.txt"), "mã số\n");
  EXPECT_EQ(dir_.Read("sources.txt"), "1 d.json\n1 l10n/pack/a.properties\n");
}

TEST_F(DataCommand, RefusesDamagedFilesAndBadUsage) {
  ASSERT_EQ(RunProgram(Build(dir_.Write("words.txt", "mồ mả\n"))).exit_code, 0);
  std::string bytes = ReadBytes(dir_.File("vantole.dat"));
  // The rhyme count and text size, the rhyme text, then the block count.
  const std::size_t block_count_at =
      kFontSectionsBytes + 4 + static_cast<unsigned char>(bytes[kFontSectionsBytes + 2]);
  bytes[block_count_at] = 21;
  const ProgramRun damaged = RunProgram(kData + " dump " + dir_.Write("damaged.dat", bytes));
  EXPECT_EQ(damaged.exit_code, 2);
  EXPECT_THAT(damaged.err, HasSubstr("damaged.dat: block section: block count 21 is above 20"));
  bytes[block_count_at] = 2;
  bytes.resize(bytes.size() - 1);
  const ProgramRun cut = RunProgram(kData + " verify " + dir_.Write("cut.dat", bytes));
  EXPECT_EQ(cut.exit_code, 2);
  EXPECT_THAT(cut.err, HasSubstr("cut.dat: the file ends inside a count"));
  EXPECT_EQ(RunProgram(kData + " --help").exit_code, 0);
  for (const std::string& bad : {kData, kData + " frob", kData + " build", kData + " build --words",
                                 kData + " verify a b"}) {
    EXPECT_EQ(RunProgram(bad).exit_code, 2) << bad;
  }
}

}  // namespace
}  // namespace vantole
