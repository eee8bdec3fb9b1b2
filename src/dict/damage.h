// The checks of a dictionary's contents that need no file: rhyme order and the entries of every
// block, whose walk also makes the index of the entries.
#pragma once

#include <optional>
#include <string>

#include "dict/dictionary.h"

namespace vantole {

// The first damage found, as one line saying where and what (see load.h); or nullopt, the
// dictionary's index then made. The rhyme references must lie inside the rhyme text, as the
// loader leaves them.
std::optional<std::string> FindDamageAndIndex(Dictionary& dictionary);

}  // namespace vantole
