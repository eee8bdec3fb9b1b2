// The checks of a dictionary's contents that need no file: rhyme order and the entries of every
// block.
#pragma once

#include <optional>
#include <string>

#include "dict/dictionary.h"

namespace vantole {

// One line saying where and what (see load.h), or nullopt for none.
using Damage = std::optional<std::string>;

// The first damage found. The rhyme references must lie inside the rhyme text, as the loader
// leaves them.
Damage FindDamage(const Dictionary& dictionary);

}  // namespace vantole
