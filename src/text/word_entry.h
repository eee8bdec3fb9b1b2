// How a typed key changes the word: composed into its last letter, appended, or ignored; and a
// word given as text, entered key by key as the query loop enters typed keys.
#pragma once

#include <optional>
#include <string_view>

#include "text/text.h"

namespace vantole {

inline constexpr std::size_t kWordCapacity = 15;

enum class WordEdit { kIgnored, kComposed, kAppended };

// Enters a key, already folded to lower case, that is neither Backspace nor Enter. A full word
// takes nothing; a key that composes with the last letter replaces it; a letter is appended.
WordEdit EnterKey(Text& word, Code key);

// The word that typing the characters of `utf8` would leave: folded to lower case, mark keys
// composed with the letter before them (ma? is mả), other characters dropped, at most 15
// letters. nullopt when `utf8` holds a character that the keyboard cannot type.
std::optional<Text> TypedWord(std::string_view utf8);

}  // namespace vantole
