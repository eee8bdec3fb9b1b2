// Syllable codes: a syllable split into its initial consonant class and its rhyme, and back.
#pragma once

#include <array>
#include <compare>
#include <cstddef>

#include "dict/dictionary.h"
#include "dict/syllable_code.h"
#include "text/display_literal.h"
#include "text/text.h"

namespace vantole {

struct SplitSyllable {
  int initial_class;  // 0 (no initial) to 27
  TextView rest;      // the rhyme, inside the syllable
};

SplitSyllable SplitInitial(TextView syllable);

// Plain byte order: bytes as unsigned numbers, a leading part before the longer text.
std::strong_ordering CompareBytes(TextView a, TextView b);

// The rhyme's 1-based index in the table, or 0 when the table does not hold it.
int FindRhyme(const RhymeTable& rhymes, TextView rhyme);

// 0 when the syllable's rhyme is not in the table.
SyllableCode EncodeSyllable(const RhymeTable& rhymes, TextView syllable);

// A syllable's letters where they lie: its initial's, then its rhyme's. A word of the lookup is
// all rhyme.
struct SyllableLetters {
  TextView initial;
  TextView rhyme;

  std::size_t size() const { return initial.size() + rhyme.size(); }
};

namespace syllable_detail {

inline constexpr TextView kSingleInitials = "bcdđghklmnrstvxy"_dc;
inline constexpr TextView kDigraphInitials = "chgighkhphqutrthngnh"_dc;
inline constexpr TextView kTrigraphInitial = "ngh"_dc;
inline constexpr int kFirstDigraphClass = 16;
inline constexpr int kTrigraphClass = 27;

// Each initial class's letters; the classes past the trigraph's are read as it.
inline constexpr std::array<TextView, 1 << (16 - kRhymeIndexBits)> kInitialOfClass = [] {
  std::array<TextView, 1 << (16 - kRhymeIndexBits)> initials{};
  for (std::size_t i = 0; i < kSingleInitials.size(); ++i) {
    initials[i + 1] = kSingleInitials.substr(i, 1);
  }
  for (std::size_t i = 0; i < kDigraphInitials.size() / 2; ++i) {
    initials[i + 1 + kFirstDigraphClass] = kDigraphInitials.substr(i * 2, 2);
  }
  for (std::size_t i = kTrigraphClass; i < initials.size(); ++i) initials[i] = kTrigraphInitial;
  return initials;
}();

}  // namespace syllable_detail

// A code whose rhyme index the table does not hold gives its initial alone.
inline SyllableLetters DecodeSyllableLetters(const RhymeTable& rhymes, SyllableCode code) {
  const int index = RhymeIndexOf(code);
  return {syllable_detail::kInitialOfClass[static_cast<std::size_t>(InitialClassOf(code))],
          index >= 1 && index <= RhymeCount(rhymes) ? Rhyme(rhymes, index) : TextView()};
}
Text DecodeSyllable(const RhymeTable& rhymes, SyllableCode code);

}  // namespace vantole
