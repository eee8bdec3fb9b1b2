// The signals that reach the program while it runs on a terminal. Their handlers only set a flag
// and wake the wait for input; the wait acts on them.
#pragma once

#include <signal.h>
#include <termios.h>

#include <string_view>

namespace vantole {

// Installs the handlers for its lifetime, and restores the ones it found.
class SignalHandlers {
 public:
  SignalHandlers();
  ~SignalHandlers();
  SignalHandlers(const SignalHandlers&) = delete;
  SignalHandlers& operator=(const SignalHandlers&) = delete;

  // Becomes readable when a signal came; the wait for input polls it beside the terminal.
  int WakeDescriptor() const;
  // Empties the wake descriptor, once its flags have been read.
  void DrainWake() const;

 private:
  struct sigaction saved_[NSIG] = {};  // by signal number, as found
  bool installed_[NSIG] = {};
};

// Ctrl-C by signal (SIGINT); true once for each.
bool TakeInterruptSignal();
// The first signal that came of those whose default ends the program (SIGTERM, SIGHUP, SIGQUIT,
// SIGUSR1, SIGPIPE, SIGALRM and the like), or 0.
int EndSignal();
// Once the terminal is restored: ends the process by that signal, with its default action, so
// that whoever started the program sees it end as it would have. Returns when none came.
void RaiseEndSignal();
// True once after each change of the terminal's size.
bool TakeResizeSignal();

// What a crash writes to `descriptor` and how it sets the terminal back, before the crash goes on
// as it would have: called once the terminal's state is known.
void SetEmergencyRestore(int descriptor, std::string_view bytes, const termios& modes);

}  // namespace vantole
