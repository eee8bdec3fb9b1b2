// The 16-bit code of a syllable, as the data file holds it, made and taken apart.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantole {

// Initial class in bits 15 to 11, 1-based rhyme index in bits 10 to 0; 0 for an unknown syllable.
using SyllableCode = std::uint16_t;
// How many codes there are, 0 among them: the size of a table by code.
inline constexpr std::size_t kSyllableCodes = std::size_t{1} << 16;
inline constexpr int kRhymeIndexBits = 11;

inline constexpr SyllableCode MakeSyllableCode(int initial_class, int rhyme_index) {
  return static_cast<SyllableCode>(initial_class << kRhymeIndexBits | rhyme_index);
}
inline constexpr int InitialClassOf(SyllableCode code) {
  return code >> kRhymeIndexBits;
}
inline constexpr int RhymeIndexOf(SyllableCode code) {
  return code & ((1 << kRhymeIndexBits) - 1);
}

}  // namespace vantole
