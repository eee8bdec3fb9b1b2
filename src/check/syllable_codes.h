// The checker's two codes of a syllable, each a type of its own so that one is never taken for
// the other: the dictionary's and the reference text's.
#pragma once

#include <compare>
#include <cstdint>

#include "dict/syllable_code.h"

namespace vantole {

// A syllable's code in the dictionary: the data file's, one for both placements of its tone.
struct DictionaryCode {
  SyllableCode value = 0;  // 0 when the dictionary lacks the syllable

  explicit operator bool() const { return value != 0; }
  friend auto operator<=>(DictionaryCode, DictionaryCode) = default;
};

// A syllable's code in the reference text's counts: its place among the companion file's
// syllables, plus one.
struct TextCode {
  std::uint16_t value = 0;  // 0 when the text lacks the syllable

  explicit operator bool() const { return value != 0; }
  friend auto operator<=>(TextCode, TextCode) = default;
};

struct SyllableCodes {
  DictionaryCode dictionary;
  TextCode text;
};

inline bool IsKnown(SyllableCodes codes) {
  return codes.dictionary || codes.text;
}

}  // namespace vantole
