// The machine's surroundings on a real terminal: keys decoded from its input, the screen shown
// through curses, the bell, real time and the real disk.
#pragma once

#include <deque>

#include "console/host.h"
#include "terminal/curses_display.h"
#include "terminal/input_decoder.h"
#include "terminal/terminal_signals.h"

namespace vantole {

// Thrown when the terminal went away (it hung up, or its input ended): the program ends at once,
// with nothing more for that terminal.
struct TerminalLost {};

class TerminalHost final : public Host {
 public:
  TerminalHost(const SignalHandlers& signals, CursesDisplay& display);

  Key WaitForKey(const Screen& screen) override;
  std::optional<Key> PollKey() override;
  void DropPendingKeys() override;
  bool TakeBreak() override;

  void Ring() override;
  void SoundOn(int hertz) override;
  void SoundOff() override {}
  void Pause(int milliseconds) override;

  std::unique_ptr<DosFile> OpenFile(std::string_view name) override;

 private:
  // Ends the program on a signal that asks it to end, notes Ctrl-C, and redraws `screen` (when
  // there is one) after a resize.
  void ActOnSignals(const Screen* screen);
  // Waits up to `timeout_ms` (-1: for ever) for input or a signal, and feeds what came.
  void ReadInput(int timeout_ms);
  // Moves the keys that the decoder has decided to `keys_`, and notes a break.
  void TakeDecodedKeys();
  // The wait for more input: until the decoder's deadline, or for ever.
  int InputTimeout() const;
  std::optional<Key> NextKey();

  const SignalHandlers& signals_;
  CursesDisplay& display_;
  InputDecoder decoder_;
  std::deque<Key> keys_;
  bool break_ = false;
};

}  // namespace vantole
