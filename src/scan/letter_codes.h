// Table lookups for the scanner's hot loop: a character's DisplayCharset letter, and each
// letter's two cases.
#pragma once

#include <array>
#include <optional>

#include "text/text.h"

namespace vantole {

struct LetterCodes {
  std::array<Code, 0x1F00> letter_of{};  // by code point; 0 when it is no letter of the set
  std::array<Code, 256> lower{};         // FoldCase as a table
  std::array<Code, 256> upper{};         // the upper-case form of a lower-case letter
  std::array<bool, 256> is_upper{};
};

LetterCodes BuildLetterCodes();

// Inline, as the scanner asks for it at every character.
inline const LetterCodes& Letters() {
  static const LetterCodes codes = BuildLetterCodes();
  return codes;
}

// The DisplayCharset code of a letter of the set (either case), or 0.
inline Code LetterOf(char32_t c) {
  return c < Letters().letter_of.size() ? Letters().letter_of[c] : Code{0};
}

}  // namespace vantole
