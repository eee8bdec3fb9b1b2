// Replacing a file whole, so that neither a failure nor a crash leaves it half written.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vantole {

struct ReplaceRules {
  mode_t mode = 0644;
  // Given to the new file; when it cannot be, the target is left as it is. Without one the new
  // file is the process's own.
  std::optional<std::pair<uid_t, gid_t>> owner;
  // Asked once the new bytes are on disk and named, just before the rename, which follows at
  // once: a reason to leave the target as it is, or "" to go on.
  std::function<std::string()> last_check;
};

// Writes `bytes` to a temporary file in the folder of `target` (a regular file or nothing: the
// caller has followed any link), gives it the rules' mode and owner, flushes it to disk, names
// it, asks the last check, renames it over `target` and flushes the folder. "" when done, else what
// failed, with the system's reason; the temporary file is gone either way.
std::string ReplaceFileSafely(const std::string& target, std::string_view bytes,
                              const ReplaceRules& rules);

}  // namespace vantole
