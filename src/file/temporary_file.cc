#include "file/temporary_file.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace vantole {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The name that a signal handler removes: written before the handlers are set, cleared after
// they are taken back, so the handler only ever reads a whole name.
char pending_name[PATH_MAX];
std::atomic<bool> pending{false};
struct sigaction previous[std::size(kEndingSignals)];

extern "C" void RemoveAndEnd(int signal_number) {
  if (pending.load()) ::unlink(pending_name);
  // The signal's own way out, so that the exit status says which signal ended the program.
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Holds the ending signals back while the name and the handlers change together.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : kEndingSignals) sigaddset(&held, signal_number);
    ::sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~HeldSignals() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t before_;
};

void Arm(const std::string& name) {
  if (name.size() < sizeof pending_name) {
    std::memcpy(pending_name, name.c_str(), name.size() + 1);
    pending.store(true);
  }
  struct sigaction removing {};
  removing.sa_handler = RemoveAndEnd;
  sigemptyset(&removing.sa_mask);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    ::sigaction(kEndingSignals[i], nullptr, &previous[i]);
    // A signal that the caller ignores (nohup) stays ignored.
    if (previous[i].sa_handler != SIG_IGN) ::sigaction(kEndingSignals[i], &removing, nullptr);
  }
}

void Disarm() {
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    ::sigaction(kEndingSignals[i], &previous[i], nullptr);
  }
  pending.store(false);
}

}  // namespace

// A short hidden name, so that a long file name still leaves room for the six letters.
TemporaryFile::TemporaryFile(const std::string& beside)
    : path_(beside.substr(0, beside.rfind('/') + 1) + ".vantole-XXXXXX") {
  const HeldSignals held;
  fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
  made_ = fd_ >= 0;
  if (made_) Arm(path_);
}

TemporaryFile::~TemporaryFile() {
  const HeldSignals held;
  if (fd_ >= 0) ::close(fd_);
  if (!made_) return;
  if (!kept_) ::unlink(path_.c_str());
  Disarm();
}

bool TemporaryFile::Keep(const std::string& path) {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 || ::rename(path_.c_str(), path.c_str()) != 0) return false;
  kept_ = true;
  return true;
}

}  // namespace vantole
