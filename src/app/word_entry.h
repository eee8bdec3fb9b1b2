// How a typed key changes the word: composed into its last letter, appended, or ignored.
#pragma once

#include "text/text.h"

namespace vantole {

inline constexpr std::size_t kWordCapacity = 15;

enum class WordEdit { kIgnored, kComposed, kAppended };

// Enters a key, already folded to lower case, that is neither Backspace nor Enter. A full word
// takes nothing; a key that composes with the last letter replaces it; a letter is appended.
WordEdit EnterKey(Text& word, Code key);

}  // namespace vantole
