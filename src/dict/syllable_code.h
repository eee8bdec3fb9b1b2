// The 16-bit code of a syllable, as the data file holds it.
#pragma once

#include <cstdint>

namespace vantole {

// Initial class in bits 15 to 11, 1-based rhyme index in bits 10 to 0; 0 for an unknown syllable.
using SyllableCode = std::uint16_t;
inline constexpr int kRhymeIndexBits = 11;

}  // namespace vantole
