// The command line of vantole, vantole-data, vantole-lookup and vantole-check: one behaviour for
// help, version and usage errors, the data file's search, and failures told in one line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace vantole {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// What one run left behind. The exit code is -1 when the shell did not end normally.
struct Outcome {
  int exit_code;
  std::string out;
  std::string err;
};

// The path of a full data file, set by the build. Tests name it with --data or copy it into place,
// because Run hides any other.
const std::string kData = VANTOLE_DATA_FILE;

struct Program {
  std::string name;
  std::string path;
};
// The names are what the programs must call themselves in messages and versions; the paths are
// where the build put them.
const Program kPrograms[] = {{"vantole", VANTOLE_PROGRAM},
                             {"vantole-data", VANTOLE_DATA_TOOL},
                             {"vantole-lookup", VANTOLE_LOOKUP_TOOL},
                             {"vantole-check", VANTOLE_CHECK_TOOL}};

// Runs the programs through the shell in a temporary folder and collects their output from files
// there. Since a test passes a whole shell line, it can add variables before a program and
// redirections after it.
class CommandLine : public ::testing::Test {
 protected:
  // Makes the folders above the file first, so `name` may lead into folders that do not exist yet.
  std::string Write(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(dir_.File(name)).parent_path());
    return dir_.Write(name, bytes);
  }

  // Runs `command` (a shell line) in the test's folder, with no data file in the surroundings
  // unless the command puts one there, and `input` on standard input.
  Outcome Run(const std::string& command, const std::string& input = "") {
    // The input goes through a file named stdin in the test's folder, and the output lands beside
    // it in stdout and stderr. All three are written anew by each run, so a test can name stdin as
    // a file but should keep nothing of its own there.
    Write("stdin", input);
    // The redirections come first, so that the command's own override them.
    const std::string line = "cd '" + folder_ + "' && unset VANTOLE_DATA && <stdin >stdout " +
                             "2>stderr HOME='" + folder_ + "' XDG_DATA_HOME= XDG_DATA_DIRS='" +
                             folder_ + "/none' " + command;
    // The result is a wait status and not an exit code, so it has to be unpacked before it can be
    // compared.
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(dir_.File("stdout")),
            ReadBytes(dir_.File("stderr"))};
  }

  TempDir dir_;
  // Taking the parent path strips the slash at the end, so that "/none" and the like can be
  // appended. It is built from dir_ and must stay declared after it.
  const std::string folder_ = std::filesystem::path(dir_.File("")).parent_path().string();
};

// The programs and their commands, each with its help's usage line.
const struct {
  // The program's path, with the command after it where there is one; the flag is simply appended.
  std::string command;
  std::string usage;
} kHelps[] = {
    {VANTOLE_PROGRAM, "Usage: vantole [OPTION]...\n"},
    {VANTOLE_LOOKUP_TOOL, "Usage: vantole-lookup [OPTION]... [WORD]...\n"},
    {VANTOLE_CHECK_TOOL, "Usage: vantole-check [OPTION]... [FILE]...\n"},
    {VANTOLE_DATA_TOOL, "Usage: vantole-data COMMAND [OPTION]...\n"},
    {VANTOLE_DATA_TOOL " build", "Usage: vantole-data build [OPTION]...\n"},
    {VANTOLE_DATA_TOOL " text", "Usage: vantole-data text [OPTION]...\n"},
    {VANTOLE_DATA_TOOL " dump", "Usage: vantole-data dump [OPTION]... [FILE]\n"},
    {VANTOLE_DATA_TOOL " verify", "Usage: vantole-data verify [OPTION]... [FILE]\n"},
};

// Counts the bytes that do not continue a character, that is, those not of the form 10xxxxxx.
// "hỏi" has five bytes, two of which continue the ỏ, so it counts 3. A byte length would make
// lines with Vietnamese text seem too long.
std::size_t CodePoints(std::string_view line) {
  return static_cast<std::size_t>(
      std::count_if(line.begin(), line.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

TEST_F(CommandLine, HelpIsInTheGnuFormWithinEightyColumns) {
  for (const auto& help : kHelps) {
    for (const std::string flag : {" --help", " -h"}) {
      const Outcome outcome = Run("TERM=dumb " + help.command + flag);
      // The checks below run once for each line, so a failure needs the command and the whole help
      // text beside it.
      SCOPED_TRACE(help.command + flag + "\n" + outcome.out);
      EXPECT_EQ(outcome.exit_code, 0);
      EXPECT_THAT(outcome.out, StartsWith(help.usage));
      EXPECT_THAT(outcome.out, HasSubstr("\n  -h, --help "));
      EXPECT_THAT(outcome.out, HasSubstr("Exit status: 0 "));
      EXPECT_EQ(outcome.err, "");
      std::istringstream lines(outcome.out);
      for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(CodePoints(line), 80u) << line;
        // The option library's own notes.
        for (const std::string note : {"Excludes:", "Needs:", "REQUIRED", ":INT", "FILE ..."}) {
          EXPECT_THAT(line, Not(HasSubstr(note)));
        }
      }
    }
  }
  // The layout is compared to the blank: both descriptions start in column 30. The option
  // --tone-placement=old|new ends in that very column, so its description moves to the next line.
  const Outcome check = Run(VANTOLE_CHECK_TOOL " --help");
  EXPECT_THAT(check.out, HasSubstr("\n  -j, --jobs=N               Check a text on N threads"));
  EXPECT_THAT(check.out, HasSubstr("\n      --json                 One JSON object"));
  EXPECT_THAT(check.out, HasSubstr("\n      --tone-placement=old|new\n                      "));
}

TEST_F(CommandLine, EveryProgramAnswersItsVersionOnStandardOutput) {
  for (const Program& program : kPrograms) {
    const Outcome version = Run(program.path + " --version");
    EXPECT_EQ(version.exit_code, 0) << program.name;
    // The version is a string literal from the build, joined to its neighbours by the compiler.
    // The line must hold nothing else.
    EXPECT_EQ(version.out, program.name + " " VANTOLE_VERSION "\n");
    EXPECT_EQ(version.err, "") << program.name;
  }
}

TEST_F(CommandLine, AUsageErrorIsOneLineAndAHintWithStatusTwo) {
  for (const Program& program : kPrograms) {
    // A long option, one with a value, and a short one. The message names the option without its
    // value: "--frobnicate=3" is cut at the equals sign, while for the others find returns npos
    // and the whole string stays.
    for (const std::string bad : {"--frobnicate", "--frobnicate=3", "-x"}) {
      // No data file is within reach here, so the exact message also shows that the command line
      // is judged before the data is looked for.
      const Outcome outcome = Run(program.path + " " + bad);
      EXPECT_EQ(outcome.exit_code, 2) << program.name << bad;
      EXPECT_EQ(outcome.out, "") << program.name << bad;
      EXPECT_EQ(outcome.err, program.name + ": unknown option '" + bad.substr(0, bad.find('=')) +
                                 "'\nTry '" + program.name + " --help' for more information.\n");
    }
  }
  // Options are named by their long form even when the short one was typed, as with -j.
  const struct {
    std::string command;
    std::string problem;
  } cases[] = {
      {VANTOLE_PROGRAM " extra", "vantole: extra operand 'extra'"},
      {VANTOLE_LOOKUP_TOOL " --data", "vantole-lookup: option '--data' requires an argument"},
      {VANTOLE_CHECK_TOOL " -j", "vantole-check: option '--jobs' requires an argument"},
      {VANTOLE_CHECK_TOOL " --diff --fix", "vantole-check: --diff cannot be used with --fix"},
      {VANTOLE_DATA_TOOL, "vantole-data: a command is needed: build, text, dump or verify"},
      {VANTOLE_DATA_TOOL " frob",
       "vantole-data: unknown command 'frob' (build, text, dump or verify)"},
      {VANTOLE_DATA_TOOL " dump a b", "vantole-data: extra operand 'b'"},
      {VANTOLE_DATA_TOOL " build --font14", "vantole-data: option '--font14' requires an argument"},
      {VANTOLE_DATA_TOOL " build --font16 f", "vantole-data: --font14 is required"},
      // An argument not taken is told before what the library finds missing after it.
      {VANTOLE_DATA_TOOL " build --nope", "vantole-data: unknown option '--nope'"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Run(c.command);
    EXPECT_EQ(outcome.exit_code, 2) << c.command;
    // The part before the first colon is the program's name. The hint therefore points to the
    // program's own help even when the mistake was in a command such as build.
    const std::string program = c.problem.substr(0, c.problem.find(':'));
    EXPECT_EQ(outcome.err, c.problem + "\nTry '" + program + " --help' for more information.\n");
  }
}

// A count is read in decimal whatever it starts with, and nothing else is a count.
TEST_F(CommandLine, ACountIsAWholeDecimalNumberInItsRange) {
  Write("a.txt", "thăm mồ mã\n");
  // Ends in -j with no blank, so that each value is glued to the option.
  const std::string check = VANTOLE_CHECK_TOOL " --data " + kData + " a.txt -j";
  // The leading zeros must not switch to octal: 08 would be no number there, and 0010 would be
  // eight.
  for (const std::string good : {"1", "08", "0010", "1024"}) {
    const Outcome outcome = Run(check + good);
    EXPECT_EQ(outcome.exit_code, 1) << good << outcome.err;
    EXPECT_EQ(outcome.out, "a.txt:1:9: mã -> mả (mồ mả)\n") << good;
  }
  // The last value is 2^64 + 1, which would wrap round to a valid 1 in 64 bits. The others try
  // both sides of the range, other notations, signs and blanks.
  for (const std::string bad :
       {"0", "1025", "0x10", "1e3", "+5", "-1", " 5", "5 ", "18446744073709551617"}) {
    // The quotes keep the blanks in the value; without them the shell would drop them or split the
    // word.
    const Outcome outcome = Run(check + "'" + bad + "'");
    EXPECT_EQ(outcome.exit_code, 2) << bad;
    EXPECT_THAT(outcome.err, StartsWith("vantole-check: --jobs: takes a whole number from 1 to "
                                        "1024, not " +
                                        bad + "\n"));
  }
}

TEST_F(CommandLine, OptionValuesComeAfterABlankOrAnEqualsSignAndADoubleDashEndsOptions) {
  // The question mark is also a shell wildcard. It reaches the program unchanged because no file
  // in the folder is named ma and one more letter, so a test here must not create one.
  EXPECT_EQ(Run(VANTOLE_LOOKUP_TOOL " --data " + kData + " ma?").exit_code, 0);
  EXPECT_EQ(Run(VANTOLE_LOOKUP_TOOL " --data=" + kData + " ma?").exit_code, 0);
  // A file named like an option, which can be reached only if the double dash makes the program
  // take what follows as operands.
  Write("--json", "thăm mồ mã\n");
  const Outcome dashed = Run(VANTOLE_CHECK_TOOL " --data=" + kData + " -- --json");
  EXPECT_EQ(dashed.exit_code, 1);
  EXPECT_EQ(dashed.out, "--json:1:9: mã -> mả (mồ mả)\n");
  const Outcome help = Run(VANTOLE_DATA_TOOL " build --help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_THAT(help.out, HasSubstr("--font14=FILE"));
}

TEST_F(CommandLine, TheDataFileIsFoundInTheSearchOrderAndItsAbsenceSaysWhereItWasLookedFor) {
  for (const Program& tool : kPrograms) {
    if (tool.name == "vantole") continue;
    // For vantole-check the second form names a file that does not exist, but the search for the
    // data fails first, so the message is the same.
    const std::string arguments = tool.name == "vantole-data" ? " verify" : " ma?";
    const Outcome missing = Run(tool.path + arguments, "mồ mã");
    EXPECT_EQ(missing.exit_code, 2) << tool.name;
    // The places come in the order of the search: the current folder, the user's folder under HOME
    // because XDG_DATA_HOME is empty, then the one in XDG_DATA_DIRS.
    EXPECT_THAT(missing.err, StartsWith(tool.name +
                                        ": cannot find vantole.dat (looked for "
                                        "./vantole.dat, " +
                                        folder_ + "/.local/share/vantole/vantole.dat, " + folder_ +
                                        "/none/vantole/vantole.dat"));
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
  }
  // The places are filled from the later to the earlier, so each new file must take over from the
  // one found before it.
  std::filesystem::create_directories(dir_.File(".local/share/vantole"));
  std::filesystem::copy_file(kData, dir_.File(".local/share/vantole/vantole.dat"),
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_THAT(Run(VANTOLE_DATA_TOOL " verify").out,
              StartsWith(folder_ + "/.local/share/vantole/vantole.dat: "));
  std::filesystem::copy_file(kData, dir_.File("vantole.dat"));
  EXPECT_THAT(Run(VANTOLE_DATA_TOOL " verify").out, StartsWith("./vantole.dat: "));
  // The variable goes before both files that now exist. When it names a missing file, the program
  // fails and does not fall back on them.
  const Outcome from_env = Run("VANTOLE_DATA=elsewhere.dat " VANTOLE_LOOKUP_TOOL " ma?");
  EXPECT_EQ(from_env.exit_code, 2);
  EXPECT_EQ(from_env.err,
            "vantole-lookup: elsewhere.dat: cannot open the file: No such file or directory\n");
}

TEST_F(CommandLine, LookupReadsWordsFromStandardInput) {
  const std::string lookup = VANTOLE_LOOKUP_TOOL " --data " + kData;
  // Words may be parted by several blanks and by empty lines, which must not count as words.
  const Outcome words = Run(lookup, "ma?  nghi~\n\n  la\n");
  const Outcome one_by_one = Run(lookup + " ma? nghi~ la");
  EXPECT_EQ(words.exit_code, 1) << "la carries no hỏi or ngã";
  // Reading the words in one go must give the same bytes as naming them as arguments.
  EXPECT_EQ(words.out, one_by_one.out);
  EXPECT_THAT(words.out, HasSubstr(" **** Chữ không có dấu hỏi/ngã! ****"));
  // The dash stands for the words of standard input at its own place, between its neighbours.
  const Outcome dash = Run(lookup + " ma? - nghi~", "la\n");
  EXPECT_EQ(dash.exit_code, 1);
  EXPECT_EQ(dash.out, Run(lookup + " ma? la nghi~").out);
  const Outcome untypable = Run(lookup, "中 ma?\n");
  // A word that cannot be typed gives 2, yet does not stop the words after it.
  EXPECT_EQ(untypable.exit_code, 2);
  EXPECT_EQ(untypable.err, "vantole-lookup: \"中\" holds a character that cannot be typed\n");
  EXPECT_EQ(untypable.out, Run(lookup + " ma?").out) << "the other words are looked up";
}

TEST_F(CommandLine, LookupPrintsOneJsonObjectAWord) {
  // The word is typed with its tone as a question mark after it, and the object gives it in proper
  // spelling, with the other of the two tones as its twin.
  const Outcome outcome = Run(VANTOLE_LOOKUP_TOOL " --json --data " + kData, "ma? la\n");
  EXPECT_EQ(outcome.exit_code, 1);
  std::istringstream lines(outcome.out);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  const nlohmann::json marked = nlohmann::json::parse(line);
  EXPECT_EQ(marked["word"], "mả");
  EXPECT_EQ(marked["twin"], "mã");
  const nlohmann::json& ma = marked["spellings"]["mả"];
  EXPECT_THAT(ma["compounds"].get<std::vector<std::string>>(), ::testing::Contains("mồ mả"));
  EXPECT_THAT(ma["phrases"].get<std::vector<std::string>>(), ::testing::Contains("răng cải mả"));
  EXPECT_THAT(ma["glosses"].get<std::vector<std::string>>(), ::testing::Contains("mộ"));
  EXPECT_THAT(marked["spellings"]["mã"]["compounds"].get<std::vector<std::string>>(),
              ::testing::Contains("mật mã"));
  ASSERT_TRUE(std::getline(lines, line));
  // Compared as parsed values, so the order of the keys does not matter. A word with neither tone
  // still gets an object, with no twin and no spellings.
  EXPECT_EQ(nlohmann::json::parse(line),
            nlohmann::json::parse(R"({"word": "la", "twin": null, "spellings": {}})"));
  EXPECT_FALSE(std::getline(lines, line));
}

TEST_F(CommandLine, AFailedWriteOfStandardOutputIsTold) {
  const std::string data = " --data " + kData;
  // The cases cover text and JSON, the binary dump and the help. The operand "stdin" is the file
  // into which Run puts its input, so vantole-check has a finding to print.
  for (const std::string& command :
       {VANTOLE_LOOKUP_TOOL + data + " ma?", VANTOLE_LOOKUP_TOOL + data + " --json ma?",
        VANTOLE_DATA_TOOL " dump " + kData, VANTOLE_DATA_TOOL " verify " + kData,
        VANTOLE_CHECK_TOOL + data + " stdin", std::string(VANTOLE_LOOKUP_TOOL " --help")}) {
    // A full device takes the write and fails it, while a closed output has no descriptor at all.
    // Both override the redirection that Run sets.
    for (const std::string redirect : {" >/dev/full", " >&-"}) {
      const Outcome outcome = Run(command + redirect, "mồ mã\n");
      EXPECT_EQ(outcome.exit_code, 2) << command << redirect;
      EXPECT_THAT(outcome.err, HasSubstr(": cannot write to standard output")) << command;
    }
  }
}

TEST_F(CommandLine, RunningOutOfMemoryIsOneLineAndStatusTwo) {
#if VANTOLE_SANITIZE
  // Sanitizers reserve large stretches of address space, which the limit below counts.
  GTEST_SKIP() << "the sanitizers' own memory does not fit under a small limit";
#endif
  const std::string sources = VANTOLE_SOURCES_DIR;
  // The limit is in KiB, so about 20 MB of address space. It is set in a shell of its own, which
  // exec then replaces by the program, so that neither the test nor the outer shell is held to it.
  const Outcome outcome =
      Run("sh -c 'ulimit -v 20000 && exec " VANTOLE_DATA_TOOL " build --words " + sources +
          "/Viet74K.txt --definitions " + sources + "/dictionary.json --font14 " + sources +
          "/Vietnamese-Fixed13.psf.gz --font16 " + sources + "/Vietnamese-Fixed16.psf.gz'");
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_EQ(outcome.err, "vantole-data: out of memory\n");
}

TEST_F(CommandLine, AClosedStandardInputIsAnErrorEvenAfterAFile) {
  Write("a.txt", "thăm mồ mã\n");
  // With descriptor 0 closed, the next file opened gets that number. Reading a.txt first checks
  // that such a file is not taken for standard input afterwards, and its finding must still be
  // printed.
  const Outcome outcome = Run(VANTOLE_CHECK_TOOL " --data " + kData + " a.txt - <&-");
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_EQ(outcome.out, "a.txt:1:9: mã -> mả (mồ mả)\n");
  EXPECT_EQ(outcome.err, "vantole-check: <stdin>: cannot read: Bad file descriptor\n");
  // The same for vantole-lookup, where a word comes before the dash and the data file has been
  // opened by then.
  const Outcome lookup = Run(VANTOLE_LOOKUP_TOOL " --data " + kData + " ma? - <&-");
  EXPECT_EQ(lookup.exit_code, 2);
  EXPECT_EQ(lookup.err, "vantole-lookup: cannot read standard input\n");
}

}  // namespace
}  // namespace vantole
