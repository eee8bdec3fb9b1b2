// The terminal set up for the program: curses running, raw input, the signal handlers, the
// cursor's shape. Each change registers its undo; every way out runs them, last first.
#pragma once

#include <functional>
#include <vector>

#include "terminal/terminal_signals.h"

namespace vantole {

class TerminalSession {
 public:
  // Throws std::runtime_error, with a message for the user, when there is no usable terminal.
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  const SignalHandlers& signals() const { return signals_; }

 private:
  void SetUp();
  void Undo();

  // First, so that curses finds them and leaves these signals to the program.
  SignalHandlers signals_;
  std::vector<std::function<void()>> undo_;
};

}  // namespace vantole
