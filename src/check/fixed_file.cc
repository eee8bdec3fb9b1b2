#include "check/fixed_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "check/input.h"
#include "check/write_all.h"

namespace vantole {

namespace {

std::string Failure(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// Holds off the signals that end the program while the temporary file exists, so that it is
// always either renamed or removed.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaddset(&held, signal);
    ::sigprocmask(SIG_BLOCK, &held, &before_);
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
  ~HeldSignals() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

// A temporary file beside the target, removed unless it was renamed.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target)
      : path_(target.substr(0, target.rfind('/') + 1) + ".vantole-fix-XXXXXX") {
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  int fd() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  bool RenameTo(const std::string& target) {
    renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
    return renamed_;
  }

 private:
  std::string path_;
  int fd_;
  bool renamed_ = false;
};

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view read, std::string_view fixed) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return Failure("cannot find the file");
  const std::string target = resolved;
  struct stat original {};
  if (::stat(target.c_str(), &original) != 0) return Failure("cannot look at the file");
  if (!S_ISREG(original.st_mode)) return "not a regular file";
  const HeldSignals held;
  TemporaryFile temporary(target);
  if (temporary.fd() < 0) return Failure("cannot make a temporary file beside it");
  if (!WriteAll(temporary.fd(), fixed)) return Failure("cannot write the temporary file");
  if (::fchmod(temporary.fd(), original.st_mode & 07777) != 0) {
    return Failure("cannot give the temporary file the file's mode");
  }
  // The owner is kept when we may; a file of another owner that we can write becomes ours, as
  // with any editor that saves by renaming.
  if (::fchown(temporary.fd(), original.st_uid, original.st_gid) != 0) errno = 0;
  if (::fsync(temporary.fd()) != 0 || !temporary.Close()) {
    return Failure("cannot flush the temporary file to disk");
  }
  const WholeInput now = ReadWholeInput(target);
  if (!now.bytes) return "cannot read it again: " + now.error;
  if (*now.bytes != read) return "changed while being fixed; left as it is";
  if (!temporary.RenameTo(target)) return Failure("cannot replace it");
  const std::string folder = target.substr(0, std::max<std::size_t>(target.rfind('/'), 1));
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd >= 0) {
    ::fsync(folder_fd);
    ::close(folder_fd);
  }
  return "";
}

}  // namespace vantole
