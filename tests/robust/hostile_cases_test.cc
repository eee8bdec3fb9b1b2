// Each case of hostile_cases.txt run through the real program it names: its exit code and what it
// says on standard error, and that it left alone what it must.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>

#include "hostile_case.h"
#include "support/psf_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "terminal/terminal_restored.h"
#include "terminal/tmux_terminal.h"

namespace vantole {

// gtest finds PrintTo by argument-dependent lookup, so it stands in HostileCase's own namespace,
// outside the unnamed one. A failing case is then shown by its place in the table.
void PrintTo(const HostileCase& c, std::ostream* out) {
  *out << "hostile_cases.txt:" << c.line;
}

namespace {

using Names = std::vector<std::pair<std::string, std::string>>;

// Serves twice: as the list of programs that a case's run may name, and as placeholders, so that a
// setup or after command can write {vantole-data} for the path.
const Names kPrograms = {
    {"vantole", VANTOLE_PROGRAM},
    {"vantole-data", VANTOLE_DATA_TOOL},
    {"vantole-lookup", VANTOLE_LOOKUP_TOOL},
    {"vantole-check", VANTOLE_CHECK_TOOL},
};

// Small sources that build, shared by every case, and the built dictionary.
const Names& Placeholders() {
  // Made once, at the first call, and kept until the process ends. It must come before `names`,
  // whose initializer writes files into it.
  static const TempDir fixtures;
  static const Names names = {
      {"font14", fixtures.Write("font14.psf", Psf1Bytes(14))},
      {"font16", fixtures.Write("font16.psf", Psf2Bytes(16))},
      {"words", fixtures.Write("words.txt", "mồ mả\nsữa chua\n")},
      {"data", VANTOLE_DATA_FILE},
      {"sources", VANTOLE_SOURCES_DIR},
  };
  return names;
}

// The status of a shell command as a shell gives it: its exit code, or 128 and the signal.
int StatusOf(const std::string& command) {
  // std::system gives a wait status, not an exit code, so it has to be taken apart: a shell killed
  // by SIGQUIT, signal 3, gives 131. When no child process could be made, the result is -1.
  const int status = std::system(command.c_str());
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<HostileCase> Cases() {
  return ParseHostileCases(ReadBytes(VANTOLE_HOSTILE_CASES));
}

// Runs `program` with `arguments` (shell words) on a terminal of 80 x 25 in `folder`, after
// `environment`: types the case's keys once the screen shows that it waits for them, waits for
// each of its screens, sends its signal; then the program must end, with the terminal as it
// found it. Its exit status, or -1.
int RunOnTerminal(const HostileCase& c, const TempDir& folder, const std::string& environment,
                  const std::string& program, const std::string& arguments, const Names& names) {
  TmuxTerminal terminal(environment + RecordedCommand(program, arguments), folder.path());
  // A missing ready text ends the run here, since the keys would go to a program that has not
  // shown that it waits for them.
  if (!c.ready.empty() && !terminal.WaitForText(Expand(c.ready, names))) {
    ADD_FAILURE() << "never shown: " << c.ready << "\n" << terminal.Capture();
    return -1;
  }
  if (!c.input.empty()) terminal.SendText(c.input);
  // A missing screen is recorded but does not stop the run, so the signal is still sent and the
  // exit still awaited.
  for (const std::string& screen : c.screens) {
    EXPECT_TRUE(terminal.WaitForText(Expand(screen, names))) << "not shown: " << screen << "\n"
                                                             << terminal.Capture();
  }
  // Sent after the screens, which show how far the program has got. It may already have ended, so
  // its process id is optional.
  if (!c.signal.empty()) {
    const std::optional<int> child = terminal.ChildPid();
    EXPECT_TRUE(child.has_value()) << "the program has ended before its signal";
    if (child) {
      EXPECT_EQ(StatusOf("kill -s " + c.signal + " " + std::to_string(*child)), 0);
    }
  }
  const std::optional<int> status = terminal.WaitForExit(std::chrono::seconds(30));
  if (!status) {
    ADD_FAILURE() << "has not ended\n" << terminal.Capture();
    return -1;
  }
  EXPECT_TRUE(TerminalRestored(terminal, folder));
  return *status;
}

class HostileCases : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileCases, EndAsTheTableSays) {
  const HostileCase& c = GetParam();
  SCOPED_TRACE("hostile_cases.txt:" + std::to_string(c.line) + ": " + c.name);
  // Nothing of a faulty case is run. This check also comes before the skip below, so a sanitizer
  // build still reports the fault.
  ASSERT_EQ(c.fault, "");
  if (VANTOLE_SANITIZE && c.memory_kib > 0) {
    GTEST_SKIP() << "the sanitizers' own memory does not fit under a small limit";
  }
  // The case works in `folder`, which is also {tmp}. The captured streams go to a second
  // directory, so that setup and after commands don't come upon files the case did not make.
  const TempDir folder;
  const TempDir capture;
  Names names = Placeholders();
  names.insert(names.end(), kPrograms.begin(), kPrograms.end());
  names.emplace_back("tmp", folder.File(""));
  const std::string in_folder = "cd " + ShellQuote(folder.File("")) + " && ";
  const auto shell = [&](const std::string& command) {
    // The brackets keep a command such as `a; b` wholly behind the cd: without them, b would run
    // in the wrong folder if cd failed. An empty command counts as success.
    return command.empty() ? 0 : StatusOf(in_folder + "(" + Expand(command, names) + ")");
  };
  ASSERT_EQ(shell(c.setup), 0) << "setup: " << c.setup;

  const RunLine run = SplitRun(c.run);
  const auto known = std::ranges::find(kPrograms, run.program, &Names::value_type::first);
  ASSERT_NE(known, kPrograms.end()) << "no program " << run.program;
  const std::string environment =
      run.assignments.empty() ? "" : "export " + Expand(run.assignments, names) + " && ";
  // The case's own redirections come after these, and so win.
  const std::string arguments =
      "2>" + ShellQuote(capture.File("stderr")) + Expand(run.arguments, names);
  int exit_code = -1;
  if (c.on_terminal) {
    exit_code = RunOnTerminal(c, folder, environment, known->second, arguments, names);
  } else {
    // The limit is set in the shell that then becomes timeout, and the program inherits it; ulimit
    // counts in KiB, as memory_kib does.
    const std::string limit =
        c.memory_kib > 0 ? "ulimit -d " + std::to_string(c.memory_kib) + " && " : "";
    // A case that hangs is cut short, and then fails on its exit code (124).
    exit_code =
        StatusOf(in_folder + environment + limit + "exec timeout -k 5 120 " +
                 ShellQuote(known->second) + " <" + ShellQuote(capture.Write("stdin", c.input)) +
                 " >" + ShellQuote(capture.File("stdout")) + " " + arguments);
  }
  const std::string errors = ReadBytes(capture.File("stderr"));
  EXPECT_EQ(exit_code, c.exit_code) << errors;
  for (const std::string& message : c.messages) {
    EXPECT_THAT(errors, ::testing::HasSubstr(Expand(message, names)));
  }
  const std::string output = ReadBytes(capture.File("stdout"));
  for (const std::string& part : c.output) {
    EXPECT_THAT(output, ::testing::HasSubstr(Expand(part, names)));
  }
  EXPECT_EQ(shell(c.after), 0) << "after: " << c.after;
}

// gtest takes only letters, digits and underscores in a test name, and wants each name once: `a-b`
// and `a b` both become a_b, so cases must differ in more than punctuation. The cast keeps
// negative values, from bytes of UTF-8 letters, out of isalnum.
std::string CaseName(const ::testing::TestParamInfo<HostileCase>& info) {
  std::string name;
  for (const char c : info.param.name)
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name.empty() ? "line_" + std::to_string(info.param.line) : name;
}

INSTANTIATE_TEST_SUITE_P(Table, HostileCases, ::testing::ValuesIn(Cases()), CaseName);

TEST(HostileCaseTable, ReadsCasesAndTellsWhatIsWrongWithThem) {
  const std::vector<HostileCase> cases = ParseHostileCases(
      "# a comment\n"
      "case: one\n"
      "setup: mkfifo out\n"
      "run: vantole-data build --output {tmp}/out\n"
      "stdin: a\\tb\\n\\xC3\\xA0\n"
      "exit: 1\n"
      "stderr: first\n"
      "stderr: second\n"
      "after: test -p out\n"
      "\n"
      "case: one\n"
      "run: vantole-lookup\n"
      "exit: 0\n"
      "\n"
      "run: vantole\n"
      "\n"
      "case: three\n"
      "run: vantole\n"
      "exit: x\n"
      "colour: red\n"
      "\n"
      "case: four\n"
      "run: vantole\n"
      "stdin: \\xZZ\n"
      "exit: 0\n"
      "\n"
      "case: five\n"
      "run: vantole\n"
      "terminal: Tìm chữ:\n"
      "stdin: ma\\r;\\{3}\n"
      "screen: one\n"
      "screen: two\n"
      "signal: QUIT\n"
      "memory: 2000\n"
      "stdout: out\n"
      "exit: 131\n"
      "\n"
      "case: six\n"
      "run: vantole\n"
      "signal: QUIT\n"
      "exit: 131\n");
  ASSERT_EQ(cases.size(), 7u);
  EXPECT_EQ(cases[0].fault, "");
  EXPECT_EQ(cases[0].line, 2);
  EXPECT_EQ(cases[0].input, "a\tb\nà");
  EXPECT_THAT(cases[0].messages, ::testing::ElementsAre("first", "second"));
  EXPECT_EQ(cases[0].after, "test -p out");
  EXPECT_EQ(cases[1].fault, "a case of the same name comes earlier");
  EXPECT_EQ(cases[2].fault, "a case begins with \"case:\"");
  EXPECT_EQ(cases[3].fault, "unknown key colour");
  EXPECT_EQ(cases[4].fault, "unknown escape \\x");
  EXPECT_EQ(cases[5].fault, "");
  EXPECT_EQ(cases[5].ready, "Tìm chữ:");
  // `;\{3}` stands for three semicolons in all, not for one and three more.
  EXPECT_EQ(cases[5].input, "ma\r;;;");
  EXPECT_THAT(cases[5].screens, ::testing::ElementsAre("one", "two"));
  EXPECT_EQ(cases[5].signal, "QUIT");
  EXPECT_EQ(cases[5].memory_kib, 2000);
  EXPECT_THAT(cases[5].output, ::testing::ElementsAre("out"));
  EXPECT_EQ(cases[6].fault, "screen: and signal: need terminal:");
  EXPECT_EQ(Expand("{tmp}/out {other} {tmp}", {{"tmp", "/t"}}), "/t/out {other} /t");
  // The quoted value with its `$(cat<x)` belongs to the assignments, while `d=e` after the
  // program's name is an argument. The arguments keep their leading blank, so they can be put
  // straight behind another redirection.
  const RunLine run = SplitRun("A=1 B_2=\"$(cat<x)\" vantole --data d=e >&-");
  EXPECT_EQ(run.assignments, "A=1 B_2=\"$(cat<x)\"");
  EXPECT_EQ(run.program, "vantole");
  EXPECT_EQ(run.arguments, " --data d=e >&-");
  EXPECT_EQ(SplitRun("vantole").program, "vantole");
  EXPECT_EQ(SplitRun("vantole").arguments, "");
}

}  // namespace
}  // namespace vantole
