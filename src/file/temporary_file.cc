#include "file/temporary_file.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

#include "file/ending_signals.h"

namespace vantole {

namespace {

// A short hidden name, so that a long file name still leaves room for the six letters.
constexpr char kHiddenName[] = ".vantole-XXXXXX";

// The name that a signal handler removes: written before the handlers are set, cleared after
// they are taken back, so the handler only ever reads a whole name.
char pending_name[PATH_MAX];
std::atomic<bool> pending{false};
struct sigaction previous[NSIG];

bool EndsTheProgram(int signal_number) {
  return signal_number == SIGINT || IsEndSignal(signal_number) || IsCrashSignal(signal_number);
}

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
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
      if (EndsTheProgram(signal_number)) sigaddset(&held, signal_number);
    }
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
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (!EndsTheProgram(signal_number)) continue;
    ::sigaction(signal_number, nullptr, &previous[signal_number]);
    // A signal that the caller ignores (nohup) stays ignored.
    if (previous[signal_number].sa_handler != SIG_IGN) {
      ::sigaction(signal_number, &removing, nullptr);
    }
  }
}

void Disarm() {
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (EndsTheProgram(signal_number))
      ::sigaction(signal_number, &previous[signal_number], nullptr);
  }
  pending.store(false);
}

// Errors of an O_TMPFILE open that say the system or the file system has no unnamed files.
bool HasNoUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives the open unnamed file `fd` the name `name`; fails with EEXIST when the name is taken.
bool Link(int fd, const std::string& name) {
  const std::string by_proc = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, by_proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return true;
  }
  if (errno == EEXIST) return false;
  // Without /proc: the same through the descriptor, which asks for more privileges.
  return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// kHiddenName with its X's made letters at random.
std::string RandomHiddenName() {
  static std::minstd_rand random(std::random_device{}());
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string name = kHiddenName;
  for (char& letter : name) {
    if (letter == 'X') letter = kLetters[random() % kLetters.size()];
  }
  return name;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& beside)
    : folder_(beside.substr(0, beside.rfind('/') + 1)) {
  fd_ = ::open(folder_.empty() ? "." : folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd_ >= 0 || !HasNoUnnamedFiles(errno)) return;
  const HeldSignals held;
  path_ = folder_ + kHiddenName;
  fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
  named_ = fd_ >= 0;
  if (named_) Arm(path_);
}

TemporaryFile::~TemporaryFile() {
  const HeldSignals held;
  if (fd_ >= 0) ::close(fd_);
  if (!named_) return;
  if (!kept_) ::unlink(path_.c_str());
  Disarm();
}

bool TemporaryFile::Name() {
  if (named_) return true;
  const HeldSignals held;
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = folder_ + RandomHiddenName();
    if (Link(fd_, path_)) {
      named_ = true;
      Arm(path_);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool TemporaryFile::Keep(const std::string& path) {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 || ::rename(path_.c_str(), path.c_str()) != 0) return false;
  kept_ = true;
  return true;
}

}  // namespace vantole
