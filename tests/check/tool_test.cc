// Tests of the vantole-check program itself: its command line, its output and exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "check/text_counts.h"
#include "dict/frequency_file.h"
#include "fixture_data_file.h"

namespace vantole {
namespace {

using ::testing::HasSubstr;

struct Outcome {
  int exit_code;
  std::string out;
  std::string err;
};

class CheckTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "check-tool-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Write("vantole.dat", FixtureDataFile({"mồ mả", "bản đồ"}));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& name, std::string_view bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  std::string Read(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(dir_ / name, std::ios::binary).rdbuf();
    return bytes.str();
  }

  // Runs the program in the test's directory with `arguments` (a shell word list) and `input`.
  Outcome Run(const std::string& arguments, std::string_view input = "") {
    Write("stdin", input);
    const std::string command = "cd '" + dir_.string() + "' && '" VANTOLE_CHECK_PROGRAM "' " +
                                arguments + " <stdin >stdout 2>stderr";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("stdout"), Read("stderr")};
  }

  std::filesystem::path dir_;
};

TEST_F(CheckTool, ReportsFindingsOfStandardInputAndExitsWithOne) {
  const Outcome outcome = Run("", "thăm mồ mã\nxem bãn đồ\n");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.out, "<stdin>:1:9: mã -> mả (mồ mả)\n<stdin>:2:5: bãn -> bản (bản đồ)\n");
  EXPECT_EQ(outcome.err, "");
}

TEST_F(CheckTool, ExitsWithZeroWhenNothingIsFound) {
  Write("good.txt", "thăm mồ mả\n");
  const Outcome outcome = Run("good.txt");
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_EQ(outcome.out, "");
}

TEST_F(CheckTool, NamesEachFileAndReadsStandardInputForADash) {
  Write("a.txt", "mồ mã");
  const Outcome outcome = Run("a.txt - a.txt", "bãn đồ");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.out,
            "a.txt:1:4: mã -> mả (mồ mả)\n<stdin>:1:1: bãn -> bản (bản đồ)\n"
            "a.txt:1:4: mã -> mả (mồ mả)\n");
}

TEST_F(CheckTool, PrintsOneJsonObjectPerFinding) {
  const Outcome outcome = Run("--json", "mồ mã");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.out,
            "{\"file\":\"<stdin>\",\"line\":1,\"column\":4,\"word\":\"mã\",\"suggestion\":\"mả\","
            "\"kind\":\"compound\",\"evidence\":[\"mồ mả\"]}\n");
}

TEST_F(CheckTool, ReportsTheOtherTonePlacementOnRequest) {
  EXPECT_EQ(Run("--tone-placement new", "hòa").out,
            "<stdin>:1:1: hòa -> hoà (tone placement: new)\n");
  EXPECT_EQ(Run("--tone-placement=old --json", "hoà").out,
            "{\"file\":\"<stdin>\",\"line\":1,\"column\":1,\"word\":\"hoà\",\"suggestion\":\"hòa\","
            "\"kind\":\"tone-placement\",\"evidence\":[]}\n");
  EXPECT_EQ(Run("", "hòa hoà").exit_code, 0);
}

TEST_F(CheckTool, NeverReportsTheUsersOwnWords) {
  Write("words.txt", "Mã\n");
  EXPECT_EQ(Run("--words words.txt", "mồ mã").exit_code, 0);
  EXPECT_EQ(Run("--words=words.txt", "mồ mã").exit_code, 0);
}

TEST_F(CheckTool, NamesTheFileAndByteOffsetOfInvalidUtf8AndGoesOn) {
  Write("bad.txt", "mồ m\xE1\xBA");
  Write("a.txt", "mồ mã");
  const Outcome outcome = Run("bad.txt a.txt");
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_EQ(outcome.err, "vantole-check: bad.txt: not valid UTF-8 at byte offset 6\n");
  EXPECT_EQ(outcome.out, "a.txt:1:4: mã -> mả (mồ mả)\n");
}

TEST_F(CheckTool, ExitsWithTwoForBadUsageOrUnreadableInput) {
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"--frobnicate", "unknown option --frobnicate"},
      {"--data", "--data needs a file name"},
      {"missing.txt", "missing.txt: cannot read: No such file or directory"},
      {". ", ".: cannot read: Is a directory"},
      {"--data missing.dat", "missing.dat: "},
      {"--words missing.txt", "missing.txt: cannot read"},
      {"--tone-placement", "--tone-placement needs old or new"},
      {"--tone-placement=middle", "--tone-placement takes old or new, not middle"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Run(c.arguments, "mồ mã");
    EXPECT_EQ(outcome.exit_code, 2) << c.arguments;
    EXPECT_THAT(outcome.err, HasSubstr(c.message)) << c.arguments;
  }
}

// The report fills the output's buffer many times over, so that some of these end a write just as
// the buffer empties: a failed write must still be told.
TEST_F(CheckTool, ExitsWithTwoWhenTheReportCannotBeWritten) {
  std::string text;
  for (int findings = 1; findings <= 90; ++findings) {
    text += "mồ mã\n";
    Write("text.txt", text);
    for (const std::string format : {"", "--json "}) {
      const std::string command = "cd '" + dir_.string() + "' && '" VANTOLE_CHECK_PROGRAM "' " +
                                  format + "text.txt >/dev/full 2>stderr";
      const int status = std::system(command.c_str());
      ASSERT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << format << findings;
      EXPECT_THAT(Read("stderr"), HasSubstr("cannot write the report")) << format << findings;
    }
  }
}

TEST_F(CheckTool, RefusesADataFileThatIsCutShortOrDamaged) {
  const std::string data = FixtureDataFile({"mồ mả"});
  Write("fonts.dat", data.substr(0, 5000));
  Write("count.dat", data.substr(0, 7681));
  Write("block.dat", data.substr(0, data.size() - 1));
  for (const std::string name : {"fonts.dat", "count.dat", "block.dat"}) {
    const Outcome outcome = Run("--data " + name, "mồ mã");
    EXPECT_EQ(outcome.exit_code, 2) << name;
    EXPECT_THAT(outcome.err, HasSubstr("vantole-check: " + name + ": ")) << name;
    EXPECT_EQ(outcome.out, "") << name;
  }
}

std::string CompanionOf(std::string_view text) {
  TextCounts counts;
  CountText(text, counts);
  return SerializeFrequencies(ToFrequencies(counts, "test"));
}

TEST_F(CheckTool, WeighsByTheCompanionFileBesideTheDataFile) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "tôi đã đi\n";
  Write("vantole.frq", CompanionOf(text + "đả kích\nđả kích\n"));
  EXPECT_EQ(Run("", "tôi đả đi").out,
            "<stdin>:1:5: đả -> đã (tôi đã 40 times in the reference text, tôi đả 0)\n");
  EXPECT_EQ(Run("--json", "tôi đả đi").out,
            "{\"file\":\"<stdin>\",\"line\":1,\"column\":5,\"word\":\"đả\",\"suggestion\":\"đã\","
            "\"kind\":\"frequency\",\"evidence\":[],"
            "\"counts\":[[\"tôi đã\",40],[\"tôi đả\",0]]}\n");
}

TEST_F(CheckTool, RefusesADamagedCompanionFile) {
  std::string damaged = CompanionOf("tôi đã đi\n");
  damaged.back() = static_cast<char>(damaged.back() ^ 1);
  Write("vantole.frq", damaged);
  const Outcome outcome = Run("", "mồ mã");
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_EQ(outcome.err,
            "vantole-check: vantole.dat: its companion file vantole.frq: checksum does not match: "
            "the file is damaged\n");
}

TEST_F(CheckTool, PrintsItsUsageOnRequest) {
  const Outcome outcome = Run("--help");
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_THAT(outcome.out, HasSubstr("usage: vantole-check"));
}

}  // namespace
}  // namespace vantole
