#include "terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "file/ending_signals.h"

namespace vantole {

namespace {

volatile sig_atomic_t interrupt_signal = 0;
volatile sig_atomic_t end_signal = 0;
volatile sig_atomic_t resize_signal = 0;
int wake_pipe[2] = {-1, -1};

// Filled before the crash handlers are armed; read only by them.
char emergency_bytes[256];
std::size_t emergency_length = 0;
int emergency_descriptor = -1;
termios emergency_modes;
volatile sig_atomic_t emergency_armed = 0;

void Wake() {
  const int saved_errno = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(wake_pipe[1], &byte, 1);
  errno = saved_errno;
}

void OnFlagSignal(int number) {
  if (number == SIGINT) {
    interrupt_signal = 1;
  } else if (number == SIGWINCH) {
    resize_signal = 1;
  } else if (end_signal == 0) {
    end_signal = number;
  }
  Wake();
}

// Only write and tcsetattr: whatever else the crash broke, the terminal is given back. The
// handler is reset on entry and the signal raised again, so that the crash then goes on as it
// would have, even for a signal that another process sent and that no fault would repeat.
void OnCrashSignal(int number) {
  if (emergency_armed != 0) {
    [[maybe_unused]] const ssize_t written =
        write(emergency_descriptor, emergency_bytes, emergency_length);
    tcsetattr(emergency_descriptor, TCSAFLUSH, &emergency_modes);
  }
  raise(number);
}

}  // namespace

SignalHandlers::SignalHandlers() {
  if (pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make a pipe for the signals");
  }
  interrupt_signal = 0;
  end_signal = 0;
  resize_signal = 0;
  for (int number = 1; number < NSIG; ++number) {
    const bool crash = IsCrashSignal(number);
    if (!crash && !IsEndSignal(number) && number != SIGINT && number != SIGWINCH) continue;
    if (sigaction(number, nullptr, &saved_[number]) != 0) continue;
    // A signal that whoever started the program ignores it goes on ignoring, as nohup wants.
    if (!crash && saved_[number].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = crash ? OnCrashSignal : OnFlagSignal;
    action.sa_flags = crash ? SA_RESETHAND : 0;
    sigemptyset(&action.sa_mask);
    installed_[number] = sigaction(number, &action, nullptr) == 0;
  }
}

SignalHandlers::~SignalHandlers() {
  emergency_armed = 0;
  for (int number = 1; number < NSIG; ++number) {
    if (installed_[number]) sigaction(number, &saved_[number], nullptr);
  }
  close(wake_pipe[0]);
  close(wake_pipe[1]);
  wake_pipe[0] = wake_pipe[1] = -1;
}

int SignalHandlers::WakeDescriptor() const {
  return wake_pipe[0];
}

void SignalHandlers::DrainWake() const {
  char bytes[64];
  while (read(wake_pipe[0], bytes, sizeof bytes) > 0) {
  }
}

bool TakeInterruptSignal() {
  if (interrupt_signal == 0) return false;
  interrupt_signal = 0;
  return true;
}

int EndSignal() {
  return end_signal;
}

void RaiseEndSignal() {
  const int number = end_signal;
  if (number == 0) return;
  signal(number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(number);
}

bool TakeResizeSignal() {
  if (resize_signal == 0) return false;
  resize_signal = 0;
  return true;
}

void SetEmergencyRestore(int descriptor, std::string_view bytes, const termios& modes) {
  emergency_armed = 0;
  emergency_length = std::min(bytes.size(), sizeof emergency_bytes);
  std::copy_n(bytes.begin(), emergency_length, emergency_bytes);
  emergency_descriptor = descriptor;
  emergency_modes = modes;
  emergency_armed = 1;
}

}  // namespace vantole
