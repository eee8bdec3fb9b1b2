// The user's own spellings, which the checker never reports.
#pragma once

#include <string_view>
#include <unordered_set>

#include "text/text.h"

namespace vantole {

using OwnWords = std::unordered_set<Text>;  // lower-case DisplayCharset syllables

// The syllables of a list in valid UTF-8, one spelling a line; a line of several syllables
// gives each of them.
OwnWords ParseOwnWords(std::string_view utf8);

}  // namespace vantole
