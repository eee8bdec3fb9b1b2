// Reading keys and Ctrl-Break through the console services.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/machine.h"
#include "console/program_end.h"
#include "support/test_machine.h"
#include "text/display_literal.h"

namespace vantole {
namespace {

// Four reads take three keys: the F1 key yields 0 and then its scan code, which is already at
// hand, so the host is waited on three times and not four.
TEST(ReadKeyCode, GivesAnExtendedKeyAsZeroThenItsScanCodeWithoutWaiting) {
  TestMachine test;
  test.Type("a<F1>b");
  std::vector<Code> codes;
  test.Run([&] {
    for (int i = 0; i < 4; ++i) codes.push_back(ReadKeyCode());
  });
  EXPECT_EQ(codes, (std::vector<Code>{'a', 0, scan::kF1, 'b'}));
  EXPECT_EQ(test.Waits(), 3);
}

TEST(KeyWaiting, TakesNothingFromTheKeyboard) {
  TestMachine test;
  test.Type("x<Up>");
  std::vector<Code> codes;
  std::vector<bool> waiting;
  test.Run([&] {
    waiting.push_back(KeyWaiting());
    waiting.push_back(KeyWaiting());
    codes.push_back(ReadKeyCode());
    codes.push_back(ReadKeyCode());
    waiting.push_back(KeyWaiting());  // the scan code still to come
    codes.push_back(ReadKeyCode());
    waiting.push_back(KeyWaiting());
  });
  EXPECT_EQ(waiting, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(codes, (std::vector<Code>{'x', 0, scan::kUp}));
  // Three reads cost one wait: the x was already found by KeyWaiting, the Up key is waited for,
  // and its scan code needs no further wait.
  EXPECT_EQ(test.Waits(), 1);
}

TEST(ReadKeyCode, RunsOutOfKeysWithTheScreenAsShown) {
  TestMachine test;
  test.Type("q");
  const RunResult result = test.Run([] {
    WriteChar(ReadKeyCode());
    // No key is left here, so the run stops inside this read and z is not written. That is not a
    // program end, hence ended stays false.
    ReadKeyCode();
    WriteChar('z');
  });
  EXPECT_FALSE(result.ended);
  EXPECT_EQ(test.ScreenText(), "q\n");
}

struct BreakCase {
  const char* name;
  const char* keys;
  // A plain function pointer, so the programs in the table cannot capture anything.
  void (*program)();
};

class CtrlBreak : public testing::TestWithParam<BreakCase> {};

// Checking is turned on inside the run and before the program, since a break met while it is off
// is lost.
TEST_P(CtrlBreak, EndsWithCaretCAndExitCode255) {
  TestMachine test;
  test.Type(GetParam().keys);
  const RunResult result = test.Run([] {
    SetBreakChecking(true);
    GetParam().program();
  });
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.exit_code, 255);
  EXPECT_EQ(result.report, "^C");
  // The row must hold nothing else: in the write case no letter of the text may come out before
  // the break is acted on.
  EXPECT_EQ(test.Rows()[0], "^C");
  EXPECT_EQ(test.CursorColumn(), 1);
  // The ^C is followed by a line end, which leaves the cursor at the start of row 2.
  EXPECT_EQ(test.CursorRow(), 2);
  EXPECT_EQ(test.KeysLeft(), 0u) << "the keys typed before the break are dropped";
}

INSTANTIATE_TEST_SUITE_P(
    Console, CtrlBreak,
    testing::Values(BreakCase{"AtAKeyRead", "<Break>xy", [] { ReadKeyCode(); }},
                    BreakCase{"AtKeyWaiting", "<Break>xy", [] { KeyWaiting(); }},
                    BreakCase{"BeforeAScanCode", "<F2><Break>",
                              [] {
                                // This read returns the 0 of F2. The next one would return the
                                // scan code already at hand, yet the break goes first.
                                ReadKeyCode();
                                ReadKeyCode();
                              }},
                    BreakCase{"AtAWrite", "a<Break>bc",
                              [] {
                                // Takes the a, so the write is the first call to meet the break.
                                ReadKeyCode();
                                WriteText("never"_dc);
                              }},
                    BreakCase{"AtALineEnd", "<Break>", [] { WriteLine(); }}),
    [](const testing::TestParamInfo<BreakCase>& param_info) { return param_info.param.name; });

// The first read passes over the break and returns a. Turning checking on afterwards must not
// bring that break back, so the second read returns b.
TEST(CtrlBreak, IsTakenAndIgnoredWhileCheckingIsOff) {
  TestMachine test;
  test.Type("<Break>ab");
  const RunResult result = test.Run([] {
    WriteChar(ReadKeyCode());
    SetBreakChecking(true);
    WriteChar(ReadKeyCode());
  });
  EXPECT_FALSE(result.ended);
  EXPECT_EQ(test.ScreenText(), "ab\n");
}

// A host on which Ctrl-Break comes while the program waits, as it does on the terminal.
class BreakInTheWait final : public Host {
 public:
  // The third wait throws, so a read that ignores the break fails or ends the test instead of
  // looping without end.
  Key WaitForKey(const Screen&) override {
    ++waits;
    if (waits > 2) throw std::runtime_error("waited on after the break");
    break_came = true;
    return kBreakKey;
  }
  std::optional<Key> PollKey() override { return std::nullopt; }
  void DropPendingKeys() override { ++drops; }
  // Clears the flag as it reports it, so each break is told once.
  bool TakeBreak() override { return std::exchange(break_came, false); }
  void Ring() override {}
  void SoundOn(int) override {}
  void SoundOff() override {}
  void Pause(int) override {}
  std::unique_ptr<DosFile> OpenFile(std::string_view) override { return nullptr; }

  int waits = 0;
  int drops = 0;
  bool break_came = false;
};

// Runs without TestMachine, so the end of the program arrives as a ProgramEnd exception that the
// test catches itself.
TEST(CtrlBreak, EndsTheWaitForAKey) {
  BreakInTheWait host;
  Machine machine(host);
  const MachineSession session(machine);
  SetBreakChecking(true);
  try {
    ReadKeyCode();
    FAIL() << "the read gave a key";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, 255);
  }
  EXPECT_EQ(host.waits, 1);
  EXPECT_EQ(host.drops, 1);
  EXPECT_EQ(machine.screen.At(1, 1).code, '^');
  EXPECT_EQ(machine.screen.At(2, 1).code, 'C');
}

// Checking is not turned on here. The read discards the break of the first and second waits and
// waits again; the third wait throws, which gives the count of 3.
TEST(CtrlBreak, DuringAWaitWithCheckingOffIsNoKey) {
  BreakInTheWait host;
  Machine machine(host);
  const MachineSession session(machine);
  EXPECT_THROW(ReadKeyCode(), std::runtime_error);
  EXPECT_EQ(host.waits, 3);
}

TEST(ConsoleOutput, BellRingsTheHostAndDrawsNothing) {
  TestMachine test;
  test.Run([] { WriteText("a\ab"); });
  EXPECT_EQ(test.Bells(), 1);
  EXPECT_EQ(test.ScreenText(), "ab\n");
}

TEST(SetTextMode, BringsBackTheWholeScreenTheDefaultColoursAndTheBuiltInFont) {
  TestMachine test;
  Machine& machine = test.machine();
  test.Run([&] {
    SetBackColor(3);
    // Written in row 1, outside the window set next, so clearing only that window would leave it
    // on the screen.
    WriteText("title"_dc);
    SetWindow(1, 2, 80, 25);
    machine.adapter.glyph_height = 16;
    machine.adapter.font[65 * kMaxGlyphHeight] = 0xFF;
    machine.adapter.cursor_start = 0;
    // The window has 24 rows, so at most 23 line ends move the cursor down and at least 7 scroll,
    // which gives SetTextMode scrolled rows to drop.
    for (int row = 0; row < 30; ++row) WriteLine();
    SetTextMode(3);
  });
  EXPECT_EQ(test.ScreenText(), "");
  EXPECT_EQ(test.ColorsAt(1, 1), Colors{});
  EXPECT_EQ(machine.screen.window().top, 1);
  EXPECT_EQ(machine.screen.colors(), Colors{});
  EXPECT_TRUE(machine.screen.ScrolledRows().empty());
  EXPECT_EQ(machine.adapter.glyph_height, 0);
  EXPECT_EQ(machine.adapter.font[65 * kMaxGlyphHeight], 0);
  EXPECT_EQ(machine.adapter.cursor_start, 6);
  EXPECT_EQ(machine.adapter.cursor_end, 7);
}

}  // namespace
}  // namespace vantole
