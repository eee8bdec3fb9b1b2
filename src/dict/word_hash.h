// The hash of the lookups' maps of words: a few multiplications for a word of a few bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vantole {

// Hashes a word's bytes read 8 at a time, where std::hash walks a general-purpose hash over them
// (about 65 instructions for a word of 5 bytes, more than its lookup in the map). Hashes
// std::string and std::string_view alike, so that a word read into a buffer is looked for without
// a string made of it.
struct WordHash {
  using is_transparent = void;

  template <typename Word>
  static Word Load(const char* at) {
    Word bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
  }

  std::size_t operator()(std::string_view word) const {
    std::uint64_t hash = word.size() * 0x9E3779B97F4A7C15u;
    const auto mix = [&hash](std::uint64_t bytes) {
      hash = (hash ^ bytes) * 0xBF58476D1CE4E5B9u;
      hash ^= hash >> 31;
    };
    const char* const bytes = word.data();
    const std::size_t size = word.size();
    // Every byte is read once or twice: in words of 8 and the last 8, in two words of 4 that may
    // overlap, or one by one.
    if (size >= 8) {
      for (std::size_t at = 0; at + 8 < size; at += 8) mix(Load<std::uint64_t>(bytes + at));
      mix(Load<std::uint64_t>(bytes + size - 8));
    } else if (size >= 4) {
      mix(Load<std::uint32_t>(bytes) | std::uint64_t{Load<std::uint32_t>(bytes + size - 4)} << 32);
    } else if (size > 0) {
      const auto at = [&](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(bytes[i])};
      };
      mix(at(0) | at(size / 2) << 8 | at(size - 1) << 16);
    }
    return static_cast<std::size_t>(hash);
  }
};

}  // namespace vantole
