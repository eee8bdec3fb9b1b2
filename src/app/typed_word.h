// A word given on the command line, entered as the query loop enters typed keys.
#pragma once

#include <optional>
#include <string_view>

#include "text/text.h"

namespace vantole {

// The word that typing the characters of `utf8` would leave: folded to lower case, mark keys
// composed with the letter before them (ma? is mả), other characters dropped, at most 15
// letters. nullopt when `utf8` holds a character that the keyboard cannot type.
std::optional<Text> TypedWord(std::string_view utf8);

}  // namespace vantole
