#include "check/fixed_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "check/input.h"
#include "file/safe_replace.h"

namespace vantole {

namespace {

std::string Failure(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view read, std::string_view fixed) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return Failure("cannot find the file");
  const std::string target = resolved;
  struct stat original {};
  if (::stat(target.c_str(), &original) != 0) return Failure("cannot look at the file");
  if (!S_ISREG(original.st_mode)) return "not a regular file";
  // The owner is kept when we may; a file of another owner that we can write becomes ours, as
  // with any editor that saves by renaming.
  const ReplaceRules rules{.mode = static_cast<mode_t>(original.st_mode & 07777),
                           .owner = std::pair{original.st_uid, original.st_gid},
                           .last_check = [&]() -> std::string {
                             const WholeInput now = ReadWholeInput(target);
                             if (!now.bytes) return "cannot read it again: " + now.error;
                             if (*now.bytes != read)
                               return "changed while being fixed; left as it is";
                             return "";
                           }};
  return ReplaceFileSafely(target, fixed, rules);
}

}  // namespace vantole
