// A small program of the virtual PC that writes every key it reads, for the terminal tests:
// "P:61 " for a character, "E:3B " for an extended key; F10 ends it, and '!' crashes it.
#include <cstdlib>

#include "console/console.h"
#include "console/keys.h"
#include "console/program_end.h"
#include "terminal/run_on_terminal.h"

namespace vantole {
namespace {

void WriteHex(Code code) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  WriteChar(kDigits[code >> 4]);
  WriteChar(kDigits[code & 15]);
}

void KeyEcho() {
  SetTextMode(3);
  SetBreakChecking(true);
  WriteText("Keys:");
  WriteLine();
  while (true) {
    const Code code = ReadKeyCode();
    if (code == 0) {
      const Code scan_code = ReadKeyCode();
      if (scan_code == scan::kF10) EndProgram(0, "key echo: F10");
      WriteText("E:");
      WriteHex(scan_code);
    } else if (code == '!') {
      std::abort();
    } else {
      WriteText("P:");
      WriteHex(code);
    }
    WriteChar(' ');
  }
}

}  // namespace
}  // namespace vantole

int main() {
  return vantole::RunOnTerminal(vantole::KeyEcho);
}
