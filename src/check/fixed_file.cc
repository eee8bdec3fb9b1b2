#include "check/fixed_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "check/input.h"
#include "file/safe_replace.h"

namespace vantole {

namespace {

std::string Failure(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

bool InGroup(gid_t group) {
  if (::getegid() == group) return true;
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
  const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
  return std::find(groups.begin(), groups.begin() + std::max(count, 0), group) !=
         groups.begin() + std::max(count, 0);
}

// Whether the mode keeps this user from writing the file, as an editor asks before it saves: by
// the bits, so that root, whom the system lets write anything, is refused a file that no one may
// write.
bool IsReadOnly(const struct stat& file) {
  const uid_t user = ::geteuid();
  const mode_t may_write = user == 0              ? S_IWUSR | S_IWGRP | S_IWOTH
                           : user == file.st_uid  ? S_IWUSR
                           : InGroup(file.st_gid) ? S_IWGRP
                                                  : S_IWOTH;
  return (file.st_mode & may_write) == 0;
}

// The same file, not written or changed in any way since `before` was taken of it.
bool Unchanged(const struct stat& before, const struct stat& now) {
  const auto same_time = [](const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  };
  return before.st_dev == now.st_dev && before.st_ino == now.st_ino &&
         before.st_size == now.st_size && same_time(before.st_mtim, now.st_mtim) &&
         same_time(before.st_ctim, now.st_ctim);
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view read, std::string_view fixed) {
  struct stat original {};
  if (::stat(path.c_str(), &original) != 0) return Failure("cannot find the file");
  // A pipe, /dev/stdin among them, has no place to be written back to.
  if (!S_ISREG(original.st_mode)) return "not a regular file";
  if (IsReadOnly(original)) return "read-only";
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return Failure("cannot find the file");
  const std::string target = resolved;
  // The bytes read once more tell an edit since the text was read; the file's identity and times,
  // looked at last, one since then, up to the rename that follows.
  const auto last_check = [&]() -> std::string {
    const WholeInput now = ReadWholeInput(target);
    if (!now.bytes) return "cannot read it again: " + now.error;
    struct stat latest {};
    if (*now.bytes != read || ::stat(target.c_str(), &latest) != 0 ||
        !Unchanged(original, latest)) {
      return "changed while being fixed";
    }
    return "";
  };
  // The owner and group are kept, or the file is left as it is: a file of another user or of a
  // group its user is not in is refused, never made the user's own.
  const ReplaceRules rules{.mode = static_cast<mode_t>(original.st_mode & 07777),
                           .owner = std::pair{original.st_uid, original.st_gid},
                           .last_check = last_check};
  return ReplaceFileSafely(target, fixed, rules);
}

}  // namespace vantole
