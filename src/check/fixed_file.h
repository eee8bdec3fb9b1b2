// Replacing a file with its fixed text, safely.
#pragma once

#include <string>
#include <string_view>

namespace vantole {

// Replaces the file at `path` (through a symbolic link, its target) with `fixed`, provided it
// still holds `read`, the bytes the fix was made from, by ReplaceFileSafely with the original's
// mode, owner and group. Refuses what is not a regular file, a file whose mode does not let this
// user write it (root too), and one whose owner and group cannot be kept. Gives the reason when
// the original is left as it was.
std::string ReplaceFile(const std::string& path, std::string_view read, std::string_view fixed);

}  // namespace vantole
