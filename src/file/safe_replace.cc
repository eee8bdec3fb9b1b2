#include "file/safe_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file/temporary_file.h"
#include "file/write_all.h"

namespace vantole {

namespace {

std::string Failure(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes the folder, so that the rename outlives a crash.
bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot flush a folder; the rename is then as safe as they make it.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

}  // namespace

std::string ReplaceFileSafely(const std::string& target, std::string_view bytes,
                              const ReplaceRules& rules) {
  TemporaryFile temporary(target);
  const int fd = temporary.Descriptor();
  if (fd < 0) return Failure("cannot make a temporary file beside it");
  if (!WriteAll(fd, bytes)) return Failure("cannot write the temporary file");
  // The owner first: changing it may clear the set-user-ID and set-group-ID bits of the mode.
  if (rules.owner && ::fchown(fd, rules.owner->first, rules.owner->second) != 0) {
    return Failure("cannot keep its owner and group");
  }
  // A temporary file is private; the mode is the caller's.
  if (::fchmod(fd, rules.mode) != 0) return Failure("cannot give the temporary file its mode");
  if (::fsync(fd) != 0) return Failure("cannot flush the temporary file to disk");
  if (!temporary.Name()) return Failure("cannot name the temporary file");
  // Only the rename is left after it.
  if (rules.last_check) {
    if (std::string reason = rules.last_check(); !reason.empty()) return reason;
  }
  if (!temporary.Keep(target)) return Failure("cannot replace it");
  if (!SyncFolder(FolderOf(target))) return Failure("replaced, but its folder cannot be flushed");
  return "";
}

}  // namespace vantole
