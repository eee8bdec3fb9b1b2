// Words of the sources as syllables of DisplayCharset, and the short definitions that may serve
// as glosses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace vantole {

inline constexpr std::size_t kMaxSyllableLetters = 15;
inline constexpr std::size_t kMaxGlossSyllables = 4;

using Syllables = std::vector<Text>;

// The syllables of a word or phrase, separated by single blanks, each of 1 to 15 letters of
// LowerLetters; nullopt for anything else (capitals, digits, hyphens, other characters).
std::optional<Syllables> SyllablesOf(std::string_view utf8);

// The glosses that a definition gives when, once bracketed text is dropped, it is 1 to 4
// syllables of the letters above: one gloss for each of its parts between commas.
std::vector<Syllables> GlossesOf(std::string_view definition);

}  // namespace vantole
