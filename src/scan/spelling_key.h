// A spelling of a few letters as one 64-bit word, the form in which the scan hands each syllable
// on and the spelling tables keep it.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "text/text.h"

namespace vantole {

// No Vietnamese syllable has more letters (nghiêng has 7), so a spelling fits in one word.
inline constexpr std::size_t kMaxSpellingLetters = 8;

namespace spelling_key_detail {

// The loads put the first byte lowest, as SpellingOfKey's copy back reads it.
static_assert(std::endian::native == std::endian::little);

inline std::uint32_t Load32(const char* bytes) {
  std::uint32_t word = 0;
  std::memcpy(&word, bytes, 4);
  return word;
}

}  // namespace spelling_key_detail

// The spelling's bytes, zero-padded to eight (little-endian), for 1 to kMaxSpellingLetters
// letters; 0 for a spelling that no key holds (empty or too long). Two overlapping loads of fixed
// size in place of a copy of variable size, which costs a call for every syllable of the text.
inline std::uint64_t SpellingKeyOf(TextView spelling) {
  using spelling_key_detail::Load32;
  const char* bytes = spelling.data();
  const std::size_t size = spelling.size();
  if (size == 0 || size > kMaxSpellingLetters) return 0;
  if (size >= 4) {
    return Load32(bytes) | std::uint64_t{Load32(bytes + size - 4)} << (8 * (size - 4));
  }
  // One to three bytes: the first, the middle and the last, which overlap for fewer than three.
  const auto byte = [&](std::size_t i) {
    return std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  };
  return byte(0) | byte(size / 2) | byte(size - 1);
}

// The spelling that a key stands for.
Text SpellingOfKey(std::uint64_t key);

}  // namespace vantole
