#include "build/atomic_write.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "build/source_error.h"
#include "build/temporary_file.h"

namespace vantole {

namespace {

[[noreturn]] void FailWrite(const std::string& path) {
  throw SourceError(path + ": cannot write (" + std::strerror(errno) + ")");
}

[[noreturn]] void Refuse(const std::string& path, const std::string& what) {
  throw SourceError(path + ": " + what + ", not a regular file: nothing written");
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// The file to replace: `path` itself when it names a regular file or nothing, the end of the
// chain when it is a symbolic link to a regular file.
std::string TargetOf(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return path;
    FailWrite(path);
  }
  if (S_ISREG(status.st_mode)) return path;
  if (!S_ISLNK(status.st_mode)) Refuse(path, std::string("is ") + KindOf(status.st_mode));
  const std::unique_ptr<char, decltype(&std::free)> target(::realpath(path.c_str(), nullptr),
                                                           &std::free);
  if (!target) {
    if (errno == ENOENT) Refuse(path, "is a symbolic link to nothing that exists");
    FailWrite(path);
  }
  if (::stat(target.get(), &status) != 0) FailWrite(path);
  if (!S_ISREG(status.st_mode)) {
    Refuse(path, std::string("leads to ") + target.get() + ", " + KindOf(status.st_mode));
  }
  return target.get();
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void WriteAll(int fd, const std::string& bytes, const std::string& path) {
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) FailWrite(path);
    written += static_cast<std::size_t>(step);
  }
}

// Flushes the folder, so that the rename outlives a crash.
void SyncFolder(const std::string& folder, const std::string& path) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) FailWrite(path);
  // Some file systems cannot flush a folder; the rename is then as safe as they make it.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  if (!synced) FailWrite(path);
}

}  // namespace

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string target = TargetOf(path);
  TemporaryFile temporary(target);
  WriteAll(temporary.Descriptor(), bytes, path);
  // mkstemp makes the file private; a data file is for every user to read.
  if (::fchmod(temporary.Descriptor(), 0644) != 0 || ::fsync(temporary.Descriptor()) != 0) {
    FailWrite(path);
  }
  // What the name stands for may have changed while the file was written.
  if (TargetOf(path) != target) throw SourceError(path + ": changed while being written over");
  if (!temporary.Keep(target)) FailWrite(path);
  SyncFolder(FolderOf(target), path);
}

}  // namespace vantole
