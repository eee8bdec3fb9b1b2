// Tests of the vantole-check program itself: its command line, its output and exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "dict/data_file_format.h"
#include "support/fixture_data_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace vantole {
namespace {

using ::testing::HasSubstr;

using Outcome = ProgramRun;

class CheckTool : public ::testing::Test {
 protected:
  void SetUp() override { Write("vantole.dat", FixtureDataFile({"mồ mả", "bản đồ"})); }

  void Write(const std::string& name, std::string_view bytes) { dir_.Write(name, bytes); }

  // Runs the program in the test's directory with `arguments` (a shell word list) and `input`.
  Outcome Run(const std::string& arguments, std::string_view input = "") {
    return RunProgram(ShellQuote(VANTOLE_CHECK_PROGRAM) + " " + arguments, input, dir_.path());
  }

  TempDir dir_;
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
            "\"evidence\":[\"mồ mả\"]}\n");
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
      {"--frobnicate", "vantole-check: The following argument was not expected: --frobnicate"},
      {"--data", "vantole-check: --data: 1 required FILE missing"},
      {"missing.txt", "missing.txt: cannot read: No such file or directory"},
      {". ", ".: cannot read: Is a directory"},
      {"--data missing.dat", "missing.dat: "},
      {"--words missing.txt", "missing.txt: cannot read"},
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
      const Outcome outcome = Run(format + "text.txt >/dev/full");
      ASSERT_EQ(outcome.exit_code, 2) << format << findings;
      EXPECT_THAT(outcome.err, HasSubstr("vantole-check: cannot write to standard output"))
          << format << findings;
    }
  }
}

TEST_F(CheckTool, RefusesADataFileThatIsCutShortOrDamaged) {
  const std::string data = FixtureDataFile({"mồ mả"});
  Write("fonts.dat", data.substr(0, 5000));
  Write("count.dat", data.substr(0, kFontSectionsBytes + 1));
  Write("block.dat", data.substr(0, data.size() - 1));
  for (const std::string name : {"fonts.dat", "count.dat", "block.dat"}) {
    const Outcome outcome = Run("--data " + name, "mồ mã");
    EXPECT_EQ(outcome.exit_code, 2) << name;
    EXPECT_THAT(outcome.err, HasSubstr("vantole-check: " + name + ": ")) << name;
    EXPECT_EQ(outcome.out, "") << name;
  }
}

TEST_F(CheckTool, PrintsItsUsageOnRequest) {
  const Outcome outcome = Run("--help");
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_THAT(outcome.out, HasSubstr("Usage: vantole-check [OPTIONS] [files...]"));
}

}  // namespace
}  // namespace vantole
