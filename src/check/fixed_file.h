// Replacing a file with its fixed text, safely.
#pragma once

#include <string>
#include <string_view>

namespace vantole {

// Replaces the file at `path` (through a symbolic link, its target) with `fixed`, provided it
// still holds `read`, the bytes the fix was made from: the new text goes to a temporary file in
// the same folder, is flushed to disk with the original's mode, and is renamed over the
// original, whose folder is then flushed. Gives the reason when the original is left as it was.
std::string ReplaceFile(const std::string& path, std::string_view read, std::string_view fixed);

}  // namespace vantole
