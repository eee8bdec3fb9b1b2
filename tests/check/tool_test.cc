// Tests of the vantole-check program itself: its command line, its output and exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "builder/text_frequencies.h"
#include "dict/data_file_format.h"
#include "dict/frequency_file.h"
#include "scan/text_counts.h"
#include "support/fixture_data_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace vantole {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

using Outcome = ProgramRun;

// The tests run the real program as a child process in a temporary folder: they write files there,
// call Run with an argument line and perhaps standard input, then compare the exit code and both
// output streams. Outside the --lsp mode the exit codes follow one scheme: 0 when nothing is
// found, 1 when there are findings, 2 when something could not be read, written or understood, and
// 2 wins over 1.
class CheckTool : public ::testing::Test {
 protected:
  // The program picks this file up from its working folder, so a run needs --data only when it
  // starts elsewhere or wants another file. The two compounds are the evidence the expected
  // findings name: mồ mả turns mã into mả, bản đồ turns bãn into bản. Changing the list changes
  // what many tests expect.
  void SetUp() override { Write("vantole.dat", FixtureDataFile({"mồ mả", "bản đồ"})); }

  void Write(const std::string& name, std::string_view bytes) { temp_.Write(name, bytes); }
  std::string Read(const std::string& name) { return temp_.Read(name); }

  // Runs the program in the test's directory, or its `folder`, with `arguments` (a shell word
  // list) and `input`.
  Outcome Run(const std::string& arguments, std::string_view input = "",
              const std::string& folder = "") {
    // The user's own word list is the test's, never the one of whoever runs it.
    return RunProgram("XDG_CONFIG_HOME=" + ShellQuote((dir_ / "config").string()) + " " +
                          ShellQuote(VANTOLE_CHECK_PROGRAM) + " " + arguments,
                      input, (dir_ / folder).string());
  }

  // Must stay declared before dir_, which is initialised from it: members are initialised in the
  // order of their declaration.
  TempDir temp_;
  const std::filesystem::path dir_ = temp_.path();
};

TEST_F(CheckTool, ReportsFindingsOfStandardInputAndExitsWithOne) {
  // Columns count characters from 1. In "thăm mồ mã" the word thăm and its blank take 1 to 5, mồ
  // and its blank 6 to 8, so mã starts at 9.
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
  // The same file is given twice and is reported twice: operands are not merged, and the findings
  // come in the order of the command line, with standard input at the place of its dash.
  const Outcome outcome = Run("a.txt - a.txt", "bãn đồ");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.out,
            "a.txt:1:4: mã -> mả (mồ mả)\n<stdin>:1:1: bãn -> bản (bản đồ)\n"
            "a.txt:1:4: mã -> mả (mồ mả)\n");
}

TEST_F(CheckTool, PrintsOneJsonObjectPerFinding) {
  const Outcome outcome = Run("--json", "mồ mã");
  EXPECT_EQ(outcome.exit_code, 1);
  // Offsets count bytes from 0, columns count from 1, and the ends are exclusive. In "mồ mã" the ồ
  // takes three bytes, so mã starts at offset 1 + 3 + 1 = 5, which is byte column 6 but character
  // column 4. It is three bytes long, hence the ends 8, 9 and 6.
  EXPECT_EQ(outcome.out,
            "{\"file\":\"<stdin>\",\"line\":1,\"column\":4,\"offset\":5,\"end_column\":6,"
            "\"end_offset\":8,\"byte_column\":6,\"end_byte_column\":9,\"word\":\"mã\","
            "\"suggestion\":\"mả\",\"suggestions\":[\"mả\"],\"evidence_kind\":\"compound\","
            "\"evidence\":[\"mồ mả\"],\"reason\":\"mồ mả\"}\n");
}

TEST_F(CheckTool, ReportsTheOtherTonePlacementOnRequest) {
  // The two spellings differ in the letter that carries the tone mark: hòa has it on the o, hoà on
  // the a. The style asked for is the one suggested, so "new" reports hòa and "old" reports hoà.
  EXPECT_EQ(Run("--tone-placement new", "hòa").out,
            "<stdin>:1:1: hòa -> hoà (tone placement: new)\n");
  EXPECT_THAT(Run("--tone-placement=old --json", "hoà").out,
              HasSubstr("\"word\":\"hoà\",\"suggestion\":\"hòa\",\"suggestions\":[\"hòa\"],"
                        "\"evidence_kind\":\"tone-placement\",\"evidence\":[],\"reason\":"
                        "\"tone placement: old\"}"));
  // Without the option both placements pass, even side by side in one text.
  EXPECT_EQ(Run("", "hòa hoà").exit_code, 0);
}

TEST_F(CheckTool, NeverReportsTheUsersOwnWords) {
  // The list holds the word with a capital while the text has it in small letters, so this also
  // shows that the comparison ignores case.
  Write("words.txt", "Mã\n");
  EXPECT_EQ(Run("--words words.txt", "mồ mã").exit_code, 0);
  EXPECT_EQ(Run("--words=words.txt", "mồ mã").exit_code, 0);
}

TEST_F(CheckTool, ReadsTheUsersWordListFromTheConfigFolderWhenItExists) {
  // The run before the list exists gives the baseline: mã is reported, and a missing list is no
  // error.
  EXPECT_EQ(Run("", "mồ mã").exit_code, 1);
  std::filesystem::create_directories(dir_ / "config/vantole");
  Write("config/vantole/words", "mã\n");
  EXPECT_EQ(Run("", "mồ mã").exit_code, 0);
  Write("other.txt", "bãn\n");
  // A list given with --words is added to the one in the config folder and does not replace it.
  // The exit code is 0 only if mã is excused by the one and bãn by the other.
  EXPECT_EQ(Run("--words other.txt", "mồ mã bãn đồ").exit_code, 0);
  // A folder in the list's place exists but cannot be read as a file. That must end in an error
  // with status 2, unlike a list that is absent, which is passed over silently.
  std::filesystem::remove(dir_ / "config/vantole/words");
  std::filesystem::create_directory(dir_ / "config/vantole/words");
  const Outcome unreadable = Run("", "mồ mã");
  EXPECT_EQ(unreadable.exit_code, 2);
  EXPECT_THAT(unreadable.err, HasSubstr("config/vantole/words: cannot read: Is a directory"));
}

// Each input is checked under the settings of its own place in the folder tree, so one run can
// apply different rules to different files. Both files hold the same text, and the reports differ
// only through book/.vantole.
TEST_F(CheckTool, ReadsTheNearestProjectFileAboveEachFile) {
  std::filesystem::create_directories(dir_ / "book/part");
  Write("book/part/a.md", "mồ mã hòa\n");
  Write("b.txt", "mồ mã hòa\n");
  // The file carries a comment and a blank line among its settings, both of which must be skipped.
  // The setting gives the word itself, and its capital again must not matter.
  Write("book/.vantole", "# the book's rules\ntone-placement = new\n\nwords = Mã\n");
  // For the file under book the project excuses mã and asks for the new placement, so only hòa at
  // column 7 is left. b.txt has no project file above it, so there mã at column 4 is reported and
  // hòa passes.
  const Outcome outcome = Run("book/part/a.md b.txt");
  EXPECT_EQ(outcome.out,
            "book/part/a.md:1:7: hòa -> hoà (tone placement: new)\nb.txt:1:4: mã -> mả (mồ mả)\n");
  EXPECT_EQ(Run("--tone-placement old book/part/a.md").exit_code, 0) << "the command line wins";
  // Standard input is in the current folder's project.
  EXPECT_EQ(Run("", "mồ mã hòa").exit_code, 1);
  // The run starts inside book, so its project file governs standard input: mã is excused and hoà
  // already has the new placement. The data file lies one folder up from there, hence the explicit
  // --data.
  EXPECT_EQ(Run("--data ../vantole.dat", "mồ mã hoà", "book").exit_code, 0);

  // A bad setting spoils only the files under that project. The run goes on to b.txt and still
  // ends with 2.
  Write("book/.vantole", "tone-placement = newer\n");
  const Outcome refused = Run("book/part/a.md b.txt");
  EXPECT_EQ(refused.exit_code, 2);
  EXPECT_THAT(refused.err, HasSubstr("book/.vantole: line 1: tone-placement takes old or new, "
                                     "not newer\n"));
  EXPECT_THAT(refused.out, HasSubstr("b.txt:1:4")) << "the other files are checked";
}

TEST_F(CheckTool, ReadsDocumentsByTheirExtensionOrTheFormatAsked) {
  // The first three files hold the pair twice: once as code, which their format leaves unchecked,
  // and once as prose. The prose of the HTML and TeX files has markup between mồ and mã, which
  // must not keep the two from being read as one compound.
  Write("a.md", "`mồ mã` mồ mã\n");
  Write("a.html", "<code>mồ mã</code> <b>mồ</b> mã\n");
  Write("a.tex", "\\verb|mồ mã| \\emph{mồ} mã\n");
  Write("a.txt", "`mồ mã`\n");
  // The columns count the markup too. In a.md the quoted pair takes 1 to 7 and the blank 8, so the
  // second mồ starts at 9 and its mã at 12. In a.txt the backquotes are plain characters, so the
  // pair between them is checked.
  EXPECT_EQ(Run("a.md a.html a.tex a.txt").out,
            "a.md:1:12: mã -> mả (mồ mả)\na.html:1:30: mã -> mả (mồ mả)\n"
            "a.tex:1:24: mã -> mả (mồ mả)\na.txt:1:5: mã -> mả (mồ mả)\n");
  // The format asked for overrides the extension in both directions: read as Markdown, the text
  // file's only pair is code and vanishes; read as text, the Markdown file gives both pairs.
  EXPECT_EQ(Run("--format=markdown a.txt").out, "");
  EXPECT_EQ(Run("--format text a.md").out,
            "a.md:1:5: mã -> mả (mồ mả)\na.md:1:12: mã -> mả (mồ mả)\n");
  const Outcome bad = Run("--format rtf a.md");
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_THAT(bad.err, HasSubstr("--format: takes text, markdown, html, tex or auto, not rtf"));
}

// vim's default errorformat (%f:%l:%c:%m) takes the column for a byte column: the byte at that
// column of the line, counted from 1, starts the word. Emacs counts code points, so that a
// decomposed letter's marks take columns of their own.
TEST_F(CheckTool, CountsColumnsInTheUnitAsked) {
  const std::string line = "Thăm mồ mã, xem bãn đồ";
  // The text begins with a byte order mark, and the columns expected are those of the line without
  // it. Before mã stand "Thăm" with 5 bytes, a blank, "mồ" with 4 and a blank, 11 in all, so it
  // starts at 12.
  const Outcome bytes = Run("--columns bytes", "\xEF\xBB\xBF" + line + "\n");
  EXPECT_EQ(bytes.out, "<stdin>:1:12: mã -> mả (mồ mả)\n<stdin>:1:21: bãn -> bản (bản đồ)\n");
  // Checks the expected columns against the bytes of the line itself; the 1 is taken off because
  // substr counts from 0. The lengths are in bytes as well: ã takes two, so mã is 3 long and bãn
  // 4.
  EXPECT_EQ(line.substr(12 - 1, 3), "mã");
  EXPECT_EQ(line.substr(21 - 1, 4), "bãn");

  // The tab counts as one column in each unit. Up to the second m there are tab, m, ồ and blank: 4
  // characters, 6 code points because the circumflex and the grave stand alone, and 8 bytes
  // because each of these marks takes two. This gives columns 5, 7 and 9.
  const std::string decomposed = "\tmo\u0302\u0300 ma\u0303";
  const struct {
    std::string arguments;
    std::string column;
  } cases[] = {
      {"", "5"}, {"--columns chars", "5"}, {"--columns=codepoints", "7"}, {"--columns bytes", "9"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments, decomposed).out, "<stdin>:1:" + c.column + ": mã -> mả (mồ mả)\n")
        << c.arguments;
  }
  EXPECT_THAT(Run("--columns=words", "").err,
              HasSubstr("--columns: takes chars, codepoints or bytes, not words"));
}

// The colours and their ends as grep writes them: "\e[35m\e[K" and so on, "\e[m\e[K" after each.
std::string Painted(std::string_view sgr, std::string_view text) {
  // The first sequence switches the colour on and the last resets it. The K after each clears to
  // the end of the line, so the tests compare these bytes too.
  return "\x1b[" + std::string(sgr) + "m\x1b[K" + std::string(text) + "\x1b[m\x1b[K";
}

TEST_F(CheckTool, ColorsTheFindingsLikeGrepWhenAsked) {
  // The text gives one finding with a suggestion and one without, since the two are laid out
  // differently: bẫn has no arrow, and the colon after it is left unpainted, unlike the separators
  // before the word.
  Write("a.txt", "mồ mã bẫn");
  const std::string colon = Painted("36", ":");
  const std::string colored = Painted("35", "a.txt") + colon + Painted("32", "1") + colon +
                              Painted("32", "4") + colon + " " + Painted("01;31", "mã") + " -> " +
                              Painted("01;32", "mả") + " (mồ mả)\n" + Painted("35", "a.txt") +
                              colon + Painted("32", "1") + colon + Painted("32", "7") + colon +
                              " " + Painted("01;31", "bẫn") + ": not a known syllable\n";
  const std::string plain = "a.txt:1:4: mã -> mả (mồ mả)\na.txt:1:7: bẫn: not a known syllable\n";
  // Alone, --color is always and leaves the next argument a file, as grep's does.
  EXPECT_EQ(Run("--color a.txt").out, colored);
  EXPECT_EQ(Run("--color=always a.txt").out, colored);
  EXPECT_EQ(Run("--color=never a.txt").out, plain);
  EXPECT_EQ(Run("--color=auto a.txt").out, plain) << "standard output is no terminal";
  // Colour escapes would break the JSON for whoever parses it, so --json has none even when colour
  // is demanded.
  EXPECT_EQ(Run("--color=always --json a.txt").out.find('\x1b'), std::string::npos);
  EXPECT_THAT(Run("--color=sometimes a.txt").err,
              HasSubstr("--color: takes auto, always or never, not sometimes"));
}

TEST_F(CheckTool, ColorsATerminalsReportUnlessToldNotTo) {
  Write("a.txt", "mồ mã");
  // script(1) gives the program a terminal for standard output.
  const auto on_terminal = [&](const std::string& settings, const std::string& arguments = "") {
    // The settings stand before the program's path, where the shell takes them as environment
    // variables for this run. The config folder can be named relative to the working folder
    // because the command runs in the test's own folder.
    const std::string command = "XDG_CONFIG_HOME=config " + settings + " " +
                                ShellQuote(VANTOLE_CHECK_PROGRAM) + " " + arguments + " a.txt";
    // The command is quoted once more as a whole, because script hands it to a second shell. The
    // typescript goes to /dev/null so that no file is left behind. The callers look for substrings
    // because a terminal changes line ends on the way out.
    return RunProgram("script -qec " + ShellQuote(command) + " /dev/null", "", temp_.path()).out;
  };
  EXPECT_THAT(on_terminal("TERM=xterm"), HasSubstr(Painted("01;31", "mã")));
  // An empty NO_COLOR counts as not set, so the colours stay.
  EXPECT_THAT(on_terminal("TERM=xterm NO_COLOR="), HasSubstr(Painted("01;31", "mã")));
  for (const std::string settings : {"TERM=xterm NO_COLOR=1", "TERM=dumb"}) {
    const std::string out = on_terminal(settings);
    // The report itself must be there, or the check for escapes below would also pass on empty
    // output.
    EXPECT_THAT(out, HasSubstr("a.txt:1:4: mã -> mả")) << settings;
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << settings;
  }
  // An explicit --color beats both the environment's wish for no colour and a terminal that is
  // called dumb.
  EXPECT_THAT(on_terminal("TERM=dumb NO_COLOR=1", "--color"), HasSubstr(Painted("01;31", "mã")));
}

TEST_F(CheckTool, EscapesControlCharactersInFileNames) {
  // The name holds an escape, a bell and a line feed. Printed raw, they would steer the terminal,
  // and the line feed would split one finding over two lines.
  Write("a\x1b]0;x\x07\n.txt", "mồ mã");
  // The shell builds the name with printf, because the argument line is itself shell text. The
  // double quotes keep it one word, and the line feed survives the substitution because it is not
  // at the end.
  const Outcome outcome = Run("\"$(printf 'a\\033]0;x\\007\\n.txt')\"");
  EXPECT_EQ(outcome.out, "a\\x1b]0;x\\x07\\n.txt:1:4: mã -> mả (mồ mả)\n");
}

TEST_F(CheckTool, DiffsAndFixesTheStrongFindingsAndListsTheRestSayingWhy) {
  // The last line is decomposed, and stays so.
  const std::string text = "Thăm MỒ MÃ\nxem bãn, bẫn\n<b>mồ</b> mã\nmô\u0300 ma\u0303\n";
  // The replacement keeps the form of what it replaces: capitals stay capitals, markup between the
  // words stays, and in the decomposed line only the tone mark U+0303 becomes U+0309. The word bãn
  // is corrected although đồ does not follow it.
  const std::string fixed = "Thăm MỒ MẢ\nxem bản, bẫn\n<b>mồ</b> mả\nmô\u0300 ma\u0309\n";
  // bẫn has nothing to be replaced with, so it is the one finding left for the user. It is at
  // column 10, after "xem bãn," and a blank.
  const std::string unapplied =
      "a.html:2:10: bẫn: not a known syllable [not applied: no suggestion]\n";
  Write("a.html", text);
  // A mode that a newly made file is unlikely to get by default, so that losing it would show.
  std::filesystem::permissions(dir_ / "a.html", std::filesystem::perms(0640));
  // With --diff the patch has standard output to itself and the findings left out go to standard
  // error, so that the output can be fed to patch as it is. The file is not touched.
  const Outcome diff = Run("--diff a.html");
  EXPECT_EQ(diff.exit_code, 1);
  EXPECT_THAT(diff.out, ::testing::StartsWith("--- a.html\t\n+++ a.html\t\n@@ -1,4 +1,4 @@\n"));
  EXPECT_EQ(diff.err, unapplied);
  EXPECT_EQ(Read("a.html"), text);
  Write("patch.diff", diff.out);
  // An assertion, because what is read next means nothing if patch failed. With -p0 the names in
  // the headers are used whole.
  ASSERT_EQ(std::system(("cd '" + dir_.string() + "' && patch -s -p0 <patch.diff").c_str()), 0);
  EXPECT_EQ(Read("a.html"), fixed);

  // patch has already corrected the file, so the faulty text is put back before --fix is tried on
  // it. The mode is set again because patch may have replaced the file.
  Write("a.html", text);
  std::filesystem::permissions(dir_ / "a.html", std::filesystem::perms(0640));
  const Outcome fix = Run("--fix a.html");
  EXPECT_EQ(fix.exit_code, 1);
  // A fixed file needs no room on standard output, so here the findings not applied are listed
  // there and not on standard error.
  EXPECT_EQ(fix.out, unapplied);
  EXPECT_EQ(Read("a.html"), fixed);
  EXPECT_EQ(std::filesystem::status(dir_ / "a.html").permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}),
            3);  // vantole.dat, a.html, patch.diff: no leftovers

  // Standard input cannot be rewritten in place: its corrected text goes to standard output, and
  // what was not applied moves to standard error so that the two do not mix.
  const Outcome piped = Run("--fix", "mồ mã, bẫn");
  EXPECT_EQ(piped.out, "mồ mả, bẫn");
  EXPECT_EQ(piped.err, "<stdin>:1:8: bẫn: not a known syllable [not applied: no suggestion]\n");
  EXPECT_THAT(
      Run("--fix --json", "mồ mã, bẫn").err,
      ::testing::EndsWith("\"applied\":false,\"not_applied_because\":\"no suggestion\"}\n"));
}

// patch finds the file by the name in the headers, however the name is written.
TEST_F(CheckTool, PatchAppliesTheDiffOfAFileOfAnyNameAsTheFixWritesIt) {
  std::filesystem::create_directory(dir_ / "sp");
  const std::string text = "thăm mồ mã\n";
  // Each name tests another trouble in a diff header: blanks inside and at the ends, a tab, which
  // otherwise ends the name, a backslash, a quote, a line feed, letters outside ASCII and a byte
  // that is no valid UTF-8.
  for (const std::string name :
       {"plain.txt", "sp/my file.txt", "tab\there.txt", "back\\slash.txt", "quote\".txt",
        "new\nline.txt", "Mồ mả.txt", "bad\xFF.txt", " spaced "}) {
    Write(name, text);
    const Outcome diff = Run("--diff " + ShellQuote(name));
    ASSERT_EQ(diff.exit_code, 1) << name;
    const Outcome patch = RunProgram("patch -s -p0", diff.out, temp_.path());
    EXPECT_EQ(patch.exit_code, 0) << name << "\n" << diff.out << patch.out;
    // What patch made is kept aside, the faulty text is restored and --fix runs on the same file,
    // so that two independent ways to the result can be compared.
    const std::string patched = Read(name);
    Write(name, text);
    Run("--fix " + ShellQuote(name));
    EXPECT_EQ(patched, Read(name)) << name;
    // Without this, the comparison above would hold as well if neither had changed anything.
    EXPECT_NE(patched, text) << name;
  }
}

TEST_F(CheckTool, ChecksTheTextFilesOfAFolderInNameOrder) {
  // Folders are searched downwards, but names that start with a dot are left out, both the file
  // and the whole .git folder. A file is also passed over when its extension is not one for text,
  // or when it has none, as README.
  std::filesystem::create_directories(dir_ / "dir/sub");
  std::filesystem::create_directories(dir_ / "dir/.git");
  for (const std::string name :
       {"dir/b.txt", "dir/Z.txt", "dir/a.md", "dir/sub/c.tex", "dir/.hidden.txt", "dir/.git/d.txt",
        "dir/e.png", "dir/README", "outside.txt"}) {
    Write(name, "mồ mã\n");
  }
  // Binary files are left out as grep leaves them out: a NUL, or bytes that are no UTF-8.
  Write("dir/nul.txt", std::string("mồ mã\0", 9));
  // F4 and E3 are ô and ã in Latin-1. In UTF-8 each would have to be followed by continuation
  // bytes, which are missing here, so the file counts as binary.
  Write("dir/latin1.txt", "m\xF4 m\xE3\n");
  // The link leads from dir/sub back to dir. Following it would go round without end, and the
  // report must show no path through it.
  std::filesystem::create_directory_symlink("..", dir_ / "dir/sub/loop");
  // A link to a file, unlike one to a folder, is followed and reported under its own name, though
  // its target lies outside the folder searched.
  std::filesystem::create_symlink("../outside.txt", dir_ / "dir/link.txt");
  // Opening a pipe that has no writer would block, so the search has to pass it over before it is
  // opened.
  ASSERT_EQ(::mkfifo((dir_ / "dir/fifo.txt").c_str(), 0600), 0);
  const Outcome outcome = Run("dir");
  EXPECT_EQ(outcome.exit_code, 1);
  // The order goes by the bytes of the names: Z comes before a. The files passed over leave no
  // trace here or on standard error.
  EXPECT_EQ(outcome.out,
            "dir/Z.txt:1:4: mã -> mả (mồ mả)\ndir/a.md:1:4: mã -> mả (mồ mả)\n"
            "dir/b.txt:1:4: mã -> mả (mồ mả)\ndir/link.txt:1:4: mã -> mả (mồ mả)\n"
            "dir/sub/c.tex:1:4: mã -> mả (mồ mả)\n");
  EXPECT_EQ(outcome.err, "");
  // The option may follow the operand, and the slash at the folder's end is not doubled in the
  // work. The output is empty because no finding is left unapplied.
  EXPECT_EQ(Run("dir/sub/ --fix").out, "");
  EXPECT_EQ(Read("dir/sub/c.tex"), "mồ mả\n");
  // A file named is checked whatever it is.
  EXPECT_EQ(Run("dir/README dir/latin1.txt").exit_code, 2);
}

// A folder under `base` whose whole path is `length` bytes long, in names of at most 221.
std::filesystem::path FolderOfLength(const std::filesystem::path& base, std::size_t length) {
  // Links in the base are resolved first, so that the length asked for is that of the real path.
  std::filesystem::path folder = std::filesystem::canonical(base);
  // The sizes are unsigned, so `length` must be greater than the length of the resolved base.
  const std::size_t missing = length - folder.native().size();
  const std::size_t names = missing / 200 + 1;  // each with its slash
  for (std::size_t i = 0; i < names; ++i) {
    // The slashes are taken off and the letters shared out evenly, the first name getting the
    // remainder. For 1000 missing bytes there are 6 names: 994 letters give 165 each with 4 over,
    // so 169 + 5 * 165 letters and 6 slashes make 1000.
    const std::size_t letters =
        (missing - names) / names + (i == 0 ? (missing - names) % names : 0);
    folder /= std::string(letters, 'd');
  }
  std::filesystem::create_directories(folder);
  return folder;
}

// A file whose path is as long as the system takes leaves no room for the temporary file's
// longer name beside it, for root as for anyone.
TEST_F(CheckTool, AFileThatCannotBeFixedIsLeftAsItWasAndTheOthersAreFixed) {
  // Ten bytes below the limit leave room for "/a.txt", which takes six, and the ending NUL, with
  // three bytes to spare.
  const std::filesystem::path locked = FolderOfLength(dir_, PATH_MAX - 10);
  // The folder's path has its links resolved, so the base must be resolved too, or the relative
  // name would not start in the test's folder.
  const std::string name = (locked / "a.txt").lexically_relative(std::filesystem::canonical(dir_));
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the program runs.
  std::ofstream(locked / "a.txt") << "mồ mã\n";
  Write("b.txt", "mồ mã\n");
  const Outcome outcome = Run("--fix " + name + " b.txt");
  EXPECT_EQ(outcome.exit_code, 2);
  // An unnamed temporary file is made and then cannot be named; where the file system makes no
  // unnamed files, the named one cannot be made.
  EXPECT_THAT(outcome.err, ContainsRegex("a\\.txt: cannot (name the|make a) temporary file.*: "
                                         "File name too long; not fixed\n"));
  // The finding that could not be fixed is still reported, while the one in b.txt is fixed and so
  // not listed.
  EXPECT_EQ(outcome.out, name + ":1:4: mã -> mả (mồ mả)\n");
  EXPECT_EQ(ReadBytes(locked / "a.txt"), "mồ mã\n");
  EXPECT_EQ(Read("b.txt"), "mồ mả\n");
  // Only a.txt itself is left: the failed attempt cleaned up behind it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1);
}

// What a client sends as a framed message.
std::string Framed(std::string_view body) {
  // The length is in bytes and covers the body alone, not the header or the blank line.
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

TEST_F(CheckTool, ServesAClientThatSendsGarbageAndThenVanishes) {
  const std::string initialize = R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})";
  // Four things arrive in a row: a header with no length, a body that is not JSON, a proper
  // request, and a message that promises 100 bytes and breaks off. The request must be answered in
  // spite of what came before it. Input that ends with no shutdown gives status 1.
  const Outcome outcome =
      Run("--lsp", "Content-Type: x\r\n\r\n" + Framed("{oops") + Framed(initialize) +
                       "Content-Length: 100\r\n\r\n{\"jsonrpc\"");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_THAT(outcome.out, HasSubstr("no Content-Length"));
  // The code JSON-RPC sets for a message that cannot be parsed.
  EXPECT_THAT(outcome.out, HasSubstr("\"code\":-32700"));
  EXPECT_THAT(outcome.out, HasSubstr("\"id\":1,\"jsonrpc\":\"2.0\",\"result\":{\"capabilities\""));
  const std::string shutdown = R"({"jsonrpc":"2.0","id":2,"method":"shutdown"})";
  // A client that takes its leave properly, with shutdown and then exit, gives status 0.
  EXPECT_EQ(Run("--lsp", Framed(initialize) + Framed(shutdown) +
                             Framed(R"({"jsonrpc":"2.0","method":"exit"})"))
                .exit_code,
            0);
}

// A decomposed syllable's quick fix is written decomposed, over the syllable alone.
TEST_F(CheckTool, ServesAQuickFixInTheDocumentsOwnFormOfTheSyllable) {
  const std::string open =
      R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":)"
      R"({"uri":"file:///a.txt","languageId":"plaintext","version":1,)"
      R"("text":"mô\u0300 ma\u0303"}}})";
  const std::string ask =
      R"({"jsonrpc":"2.0","id":2,"method":"textDocument/codeAction","params":{"textDocument":)"
      R"({"uri":"file:///a.txt"},"range":{"start":{"line":0,"character":0},"end":{"line":0,)"
      R"("character":7}},"context":{"diagnostics":[]}}})";
  const Outcome outcome =
      Run("--lsp", Framed(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})") +
                       Framed(open) + Framed(ask));
  // Positions count UTF-16 units from 0: m, ô, the grave and the blank are 0 to 3, so ma with its
  // tilde covers 4 to 7, end excluded. The new text has the combining hook, while the title shown
  // to the user is composed. The mark stands in an ordinary string between the raw ones so that it
  // is compiled to its bytes.
  EXPECT_THAT(outcome.out, HasSubstr(R"("edit":{"changes":{"file:///a.txt":[{"newText":"ma)"
                                     "\u0309"
                                     R"(","range":{"end":{"character":7,"line":0},"start":)"
                                     R"({"character":4,"line":0}}}]}},"isPreferred":true,)"
                                     R"("kind":"quickfix","title":"Write mả"})"));
}

TEST_F(CheckTool, NamesTheFileAndByteOffsetOfInvalidUtf8AndGoesOn) {
  // E1 BA begins a sequence of three bytes and the third is missing. Before it stand m, the three
  // bytes of ồ, a blank and m, so the offset counted from 0 is 6.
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
      {"--frobnicate", "vantole-check: unknown option '--frobnicate'"},
      {"--data", "vantole-check: option '--data' requires an argument"},
      {"--diff --fix", "vantole-check: --diff cannot be used with --fix"},
      {"--lsp a.txt", "vantole-check: --lsp cannot be used with files"},
      {"missing.txt", "missing.txt: cannot read: No such file or directory"},
      {"--data missing.dat", "missing.dat: "},
      {"--words missing.txt", "missing.txt: cannot read"},
      {"--tone-placement", "vantole-check: option '--tone-placement' requires an argument"},
      {"--tone-placement=middle", "--tone-placement: takes old or new, not middle"},
  };
  for (const auto& c : cases) {
    // The input holds a finding, which alone would give status 1, so 2 shows that the error
    // decides.
    const Outcome outcome = Run(c.arguments, "mồ mã");
    EXPECT_EQ(outcome.exit_code, 2) << c.arguments;
    EXPECT_THAT(outcome.err, HasSubstr(c.message)) << c.arguments;
  }
}

// The report fills the output's buffer many times over, so that some of these end a write just as
// the buffer empties: a failed write must still be told.
TEST_F(CheckTool, ExitsWithTwoWhenTheReportCannotBeWritten) {
  std::string text;
  // The text grows by one finding a round, which moves the end of the report step by step across
  // the buffer's boundaries.
  for (int findings = 1; findings <= 90; ++findings) {
    text += "mồ mã\n";
    Write("text.txt", text);
    for (const std::string format : {"", "--json "}) {
      // The redirection is part of the shell line. Writing to /dev/full fails as on a full disk,
      // and the failure must outweigh the status 1 that the findings would give.
      const Outcome outcome = Run(format + "text.txt >/dev/full");
      ASSERT_EQ(outcome.exit_code, 2) << format << findings;
      EXPECT_THAT(outcome.err, HasSubstr("vantole-check: cannot write to standard output"))
          << format << findings;
    }
  }
}

TEST_F(CheckTool, RefusesADataFileThatIsCutShortOrDamaged) {
  const std::string data = FixtureDataFile({"mồ mả"});
  // The three files break off at different depths: after 5000 bytes, one byte past
  // kFontSectionsBytes, and one byte short of the whole.
  Write("fonts.dat", data.substr(0, 5000));
  Write("count.dat", data.substr(0, kFontSectionsBytes + 1));
  Write("block.dat", data.substr(0, data.size() - 1));
  for (const std::string name : {"fonts.dat", "count.dat", "block.dat"}) {
    const Outcome outcome = Run("--data " + name, "mồ mã");
    EXPECT_EQ(outcome.exit_code, 2) << name;
    EXPECT_THAT(outcome.err, HasSubstr("vantole-check: " + name + ": ")) << name;
    // Nothing is reported on the strength of a damaged file: it is refused before the text is
    // checked.
    EXPECT_EQ(outcome.out, "") << name;
  }
}

// Builds the companion's bytes with the library's own counting and serialising functions, so a
// test can state its reference text in place of a binary file.
std::string CompanionOf(std::string_view text) {
  TextCounts counts;
  CountText(text, counts);
  return SerializeFrequencies(ToFrequencies(counts, "test"));
}

TEST_F(CheckTool, WeighsByTheCompanionFileBesideTheDataFile) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "tôi đã đi\n";
  // The name must match the data file's apart from the extension, since no option names it. The
  // two lines with đả kích let đả occur in the reference text too, though not after tôi.
  Write("vantole.frq", CompanionOf(text + "đả kích\nđả kích\n"));
  EXPECT_EQ(Run("", "tôi đả đi").out,
            "<stdin>:1:5: đả -> đã (tôi đã 40 times in the reference text, tôi đả 0)\n");
  // Evidence from counts leaves the compound list empty and adds the pairs with their numbers, the
  // suggested one first. The word đả is five bytes long, two for đ and three for ả, hence offsets
  // 5 to 10.
  EXPECT_EQ(Run("--json", "tôi đả đi").out,
            "{\"file\":\"<stdin>\",\"line\":1,\"column\":5,\"offset\":5,\"end_column\":7,"
            "\"end_offset\":10,\"byte_column\":6,\"end_byte_column\":11,\"word\":\"đả\","
            "\"suggestion\":\"đã\",\"suggestions\":[\"đã\"],\"evidence_kind\":\"frequency\","
            "\"evidence\":[],"
            "\"counts\":[[\"tôi đã\",40],[\"tôi đả\",0]],"
            "\"reason\":\"tôi đã 40 times in the reference text, tôi đả 0\"}\n");
}

TEST_F(CheckTool, RefusesADamagedCompanionFile) {
  std::string damaged = CompanionOf("tôi đã đi\n");
  // Flips one bit and keeps the length, so only the checksum can tell the damage.
  damaged.back() = static_cast<char>(damaged.back() ^ 1);
  Write("vantole.frq", damaged);
  // A companion that is missing is no error, as the tests without one show, but a damaged one
  // stops the run.
  const Outcome outcome = Run("", "mồ mã");
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_EQ(
      outcome.err,
      "vantole-check: ./vantole.dat: its companion file ./vantole.frq: checksum does not match: "
      "the file is damaged\n");
}

TEST_F(CheckTool, PrintsItsUsageOnRequest) {
  const Outcome outcome = Run("--help");
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_THAT(outcome.out, HasSubstr("Usage: vantole-check"));
  EXPECT_THAT(outcome.out, HasSubstr("~/.config/vantole/words"));
}

}  // namespace
}  // namespace vantole
