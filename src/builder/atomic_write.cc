#include "builder/atomic_write.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "builder/source_error.h"
#include "file/regular_file.h"
#include "file/safe_replace.h"

namespace vantole {

namespace {

[[noreturn]] void FailWrite(const std::string& path) {
  throw SourceError(path + ": cannot write (" + std::strerror(errno) + ")");
}

[[noreturn]] void Refuse(const std::string& path, const std::string& what) {
  throw SourceError(path + ": " + what + ", not a regular file: nothing written");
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
  if (!S_ISLNK(status.st_mode)) Refuse(path, std::string("is ") + KindOfFile(status.st_mode));
  const std::unique_ptr<char, decltype(&std::free)> target(::realpath(path.c_str(), nullptr),
                                                           &std::free);
  if (!target) {
    if (errno == ENOENT) Refuse(path, "is a symbolic link to nothing that exists");
    FailWrite(path);
  }
  if (::stat(target.get(), &status) != 0) FailWrite(path);
  if (!S_ISREG(status.st_mode)) {
    Refuse(path, std::string("leads to ") + target.get() + ", " + KindOfFile(status.st_mode));
  }
  return target.get();
}

}  // namespace

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string target = TargetOf(path);
  // What the name stands for may have changed while the file was written.
  const auto still_the_target = [&]() -> std::string {
    return TargetOf(path) == target ? "" : "changed while being written over";
  };
  // A data file is for every user to read.
  const ReplaceRules rules{.mode = 0644, .owner = std::nullopt, .last_check = still_the_target};
  if (const std::string failure = ReplaceFileSafely(target, bytes, rules); !failure.empty()) {
    throw SourceError(path + ": " + failure);
  }
}

}  // namespace vantole
