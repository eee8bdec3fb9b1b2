#include "terminal/run_on_terminal.h"

#include <stdio_ext.h>

#include <cstdio>
#include <new>
#include <stdexcept>

#include "console/machine.h"
#include "console/program_end.h"
#include "terminal/curses_display.h"
#include "terminal/terminal_host.h"
#include "terminal/terminal_session.h"
#include "terminal/terminal_signals.h"
#include "text/escaped.h"

namespace vantole {

namespace {

// Also the status of a terminal that went away: the program could not go on.
constexpr int kNoTerminalExitCode = 1;

ProgramEnd OutOfMemory() {
  try {
    RunTimeError(error_number::kOutOfMemory);
  } catch (const ProgramEnd& end) {
    return end;
  }
}

}  // namespace

int RunOnTerminal(void (*program)()) {
  ProgramEnd end{0, {}};
  // Everything that the terminal's state hangs on lives inside the try, so that it is restored
  // before the report is printed.
  try {
    TerminalSession session;
    CursesDisplay display;
    TerminalHost host(session.signals(), display);
    Machine machine(host);
    MachineSession running(machine);
    program();
  } catch (const ProgramEnd& program_end) {
    end = program_end;
  } catch (const TerminalLost&) {
    end = {kNoTerminalExitCode, "vantole: the terminal went away"};
  } catch (const std::bad_alloc&) {
    end = OutOfMemory();
  } catch (const std::runtime_error& error) {
    end = {kNoTerminalExitCode, error.what()};
  }
  // What curses could not write to a terminal that failed is dropped with the error, so that the
  // end is told once, by its report.
  if (std::ferror(stdout)) {
    __fpurge(stdout);
    std::clearerr(stdout);
  }
  // A report may quote outside text ($TERM): it must not work the terminal it is written to.
  if (!end.report.empty()) std::fprintf(stderr, "%s\n", EscapedControls(end.report).c_str());
  RaiseEndSignal();
  return end.exit_code;
}

}  // namespace vantole
