#include "console/console.h"

#include "console/machine.h"
#include "console/program_end.h"
#include "console/video_bios.h"
#include "text/control_codes.h"

namespace vantole {

namespace {

constexpr int kBreakExitCode = 255;

Color PaletteColor(int color) {
  return static_cast<Color>(color & 0x0F);
}

// Acts on a break that came: with checking on it ends the program. A break is taken from the host
// even with checking off, so that one typed then is not acted on later.
void CheckBreak() {
  Machine& machine = RunningMachine();
  if (!machine.host.TakeBreak() || !machine.break_checking) return;
  machine.host.DropPendingKeys();
  machine.pending_scan_code.reset();
  machine.waiting_key.reset();
  for (const Code code : {Code{'^'}, Code{'C'}, kCarriageReturn, kLineFeed})
    machine.screen.Put(code);
  // The terminal leaves the program's screen on the way out: the ^C is shown again after it.
  EndProgram(kBreakExitCode, "^C");
}

void Write(Machine& machine, Code code) {
  if (machine.screen.Put(code)) machine.host.Ring();
}

}  // namespace

void SetTextMode(int mode) {
  Registers registers;
  registers.set_al(static_cast<std::uint8_t>(mode));
  CallVideoBios(registers);
}

void SetWindow(int left, int top, int right, int bottom) {
  RunningMachine().screen.SetWindow({left, top, right, bottom});
}

void ClearWindow() {
  RunningMachine().screen.ClearWindow();
}

void MoveCursor(int column, int row) {
  RunningMachine().screen.MoveCursor(column, row);
}

void SetTextColor(int color) {
  RunningMachine().screen.SetTextColor(PaletteColor(color));
}

void SetBackColor(int color) {
  RunningMachine().screen.SetBackColor(PaletteColor(color));
}

void WriteText(TextView text) {
  CheckBreak();
  Machine& machine = RunningMachine();
  for (std::size_t i = 0; i < text.size(); ++i) Write(machine, CodeAt(text, i));
}

void WriteChar(Code code) {
  CheckBreak();
  Write(RunningMachine(), code);
}

void WriteLine() {
  CheckBreak();
  Machine& machine = RunningMachine();
  Write(machine, kCarriageReturn);
  Write(machine, kLineFeed);
}

bool KeyWaiting() {
  CheckBreak();
  Machine& machine = RunningMachine();
  if (machine.pending_scan_code || machine.waiting_key) return true;
  std::optional<Key> key = machine.host.PollKey();
  if (key == kBreakKey) {
    CheckBreak();
    key.reset();
  }
  machine.waiting_key = key;
  return key.has_value();
}

Code ReadKeyCode() {
  CheckBreak();
  Machine& machine = RunningMachine();
  if (machine.pending_scan_code) {
    const Code scan_code = *machine.pending_scan_code;
    machine.pending_scan_code.reset();
    return scan_code;
  }
  Key key;
  if (machine.waiting_key) {
    key = *machine.waiting_key;
    machine.waiting_key.reset();
  } else {
    // A break ends the host's wait with its own key, which is never handed on: with checking off
    // the wait goes on.
    key = machine.host.WaitForKey(machine.screen);
    while (key == kBreakKey) {
      CheckBreak();
      key = machine.host.WaitForKey(machine.screen);
    }
  }
  if (!key.extended) return key.code;
  machine.pending_scan_code = key.code;
  return 0;
}

void SoundOn(int hertz) {
  RunningMachine().host.SoundOn(hertz);
}

void Pause(int milliseconds) {
  RunningMachine().host.Pause(milliseconds);
}

void SoundOff() {
  RunningMachine().host.SoundOff();
}

void SetBreakChecking(bool on) {
  RunningMachine().break_checking = on;
}

}  // namespace vantole
