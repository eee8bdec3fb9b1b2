#include "terminal/terminal_host.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>

#include "console/posix_file.h"
#include "console/program_end.h"

namespace vantole {

namespace {

InputTime Now() {
  return std::chrono::duration_cast<InputTime>(std::chrono::steady_clock::now().time_since_epoch());
}

// ncurses drops write errors, so the terminal is asked directly: one that hung up is lost, one
// that cannot be written otherwise ends the program as after a failed console write.
void CheckTerminal() {
  pollfd output{STDOUT_FILENO, POLLOUT, 0};
  const bool polled = poll(&output, 1, 0) > 0;
  if (polled && (output.revents & POLLHUP) != 0) throw TerminalLost{};
  if (std::ferror(stdout) || (polled && (output.revents & (POLLERR | POLLNVAL)) != 0)) {
    RunTimeError(error_number::kConsoleWrite);
  }
}

}  // namespace

TerminalHost::TerminalHost(const SignalHandlers& signals, CursesDisplay& display)
    : signals_(signals), display_(display) {}

Key TerminalHost::WaitForKey(const Screen& screen) {
  CheckTerminal();
  display_.Draw(screen);
  CheckTerminal();
  while (true) {
    ActOnSignals(&screen);
    TakeDecodedKeys();
    // A break ends the wait at once, ahead of the keys typed before it.
    if (break_) return kBreakKey;
    if (const std::optional<Key> key = NextKey()) return *key;
    ReadInput(InputTimeout());
  }
}

std::optional<Key> TerminalHost::PollKey() {
  ActOnSignals(nullptr);
  ReadInput(0);
  // Checked again, since a signal may have come during the read, whose drain has emptied the pipe.
  ActOnSignals(nullptr);
  TakeDecodedKeys();
  if (break_) return kBreakKey;
  return NextKey();
}

// A break already noted in `break_` stays for TakeBreak.
void TerminalHost::DropPendingKeys() {
  ReadInput(0);
  decoder_.Clear();
  keys_.clear();
}

bool TerminalHost::TakeBreak() {
  if (TakeInterruptSignal()) break_ = true;
  const bool taken = break_;
  break_ = false;
  return taken;
}

void TerminalHost::Ring() {
  beep();
}

void TerminalHost::SoundOn(int) {
  beep();
}

void TerminalHost::Pause(int milliseconds) {
  // The end is fixed once, so a signal cuts only one poll short: the loop acts on it, then waits
  // for what is left.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (true) {
    ActOnSignals(nullptr);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    pollfd wake{signals_.WakeDescriptor(), POLLIN, 0};
    if (poll(&wake, 1, static_cast<int>(left.count())) > 0) signals_.DrainWake();
  }
}

std::unique_ptr<DosFile> TerminalHost::OpenFile(std::string_view name) {
  return OpenFileForReading(std::string(name));
}

void TerminalHost::ActOnSignals(const Screen* screen) {
  // The exit code as shells report it: 143 for SIGTERM (15).
  if (const int signal = EndSignal()) EndProgram(128 + signal);
  if (TakeInterruptSignal()) break_ = true;
  if (TakeResizeSignal()) {
    display_.Resize();
    // Without a screen, the next WaitForKey draws at the new size.
    if (screen != nullptr) display_.Draw(*screen);
  }
}

void TerminalHost::ReadInput(int timeout_ms) {
  pollfd sources[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.WakeDescriptor(), POLLIN, 0}};
  if (poll(sources, 2, timeout_ms) <= 0) return;
  if (sources[1].revents != 0) signals_.DrainWake();
  if (sources[0].revents == 0) return;
  char bytes[4096];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count > 0) {
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(count)), Now());
  } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
    throw TerminalLost{};
  }
}

void TerminalHost::TakeDecodedKeys() {
  const InputTime now = Now();
  while (const std::optional<Key> key = decoder_.Next(now)) {
    if (*key == kBreakKey) {
      break_ = true;
    } else {
      keys_.push_back(*key);
    }
  }
}

int TerminalHost::InputTimeout() const {
  const std::optional<InputTime> deadline = decoder_.Deadline();
  if (!deadline) return -1;
  // One millisecond past the deadline, so that the wait never ends just short of it.
  const auto left = (*deadline - Now()).count() + 1;
  // With the deadline at 1025 and now at 1000 the wait is 26. At 1027 `left` is -1, which poll
  // would take as for ever, hence the 0.
  return left < 0 ? 0 : static_cast<int>(left);
}

std::optional<Key> TerminalHost::NextKey() {
  // Keys pressed while the notice is shown are dropped: none is typed or looked up unseen, and the
  // enlarged terminal shows the program as the user left it.
  if (display_.TooSmall()) keys_.clear();
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace vantole
