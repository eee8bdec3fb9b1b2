// The scans of the tokens a text has shown, kept by their bytes: prose repeats its few thousand
// syllables, and a token seen before is taken from here in place of being decoded again.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace vantole {

// A token of fewer than 16 bytes, zero-padded; it holds no zero byte, which would have ended it.
struct TokenBytes {
  std::uint64_t low = 0;  // 0: no token
  std::uint64_t high = 0;

  bool operator==(const TokenBytes&) const = default;
};

inline constexpr std::size_t kMemoTokenBytes = 16;

// The token at `p` up to the space after it or `end`, when it is shorter than 16 bytes; none
// when a control character ends it first, which the full scan handles.
inline std::optional<TokenBytes> MemoTokenAt(const unsigned char* p, const unsigned char* end) {
  static_assert(std::endian::native == std::endian::little);
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighs = 0x8080808080808080;
  // The bytes up to a space flagged, the lowest flag being the first such byte.
  const auto at_most_space = [](std::uint64_t word) {
    return (word - kOnes * (' ' + 1)) & ~word & kHighs;
  };
  TokenBytes token;
  const auto room = static_cast<std::size_t>(end - p);
  if (room >= kMemoTokenBytes) {
    std::memcpy(&token.low, p, 8);
    std::memcpy(&token.high, p + 8, 8);
  } else {
    // The zeros after the line's last byte end its last token.
    unsigned char padded[kMemoTokenBytes] = {};
    std::memcpy(padded, p, room);
    std::memcpy(&token.low, padded, 8);
    std::memcpy(&token.high, padded + 8, 8);
  }
  // Keeps the bytes of `word` below the first flagged one, and tells how many they are.
  const auto keep_below = [](std::uint64_t& word, std::uint64_t flags) {
    word &= ((flags & -flags) >> 7) - 1;
    return static_cast<std::size_t>(std::countr_zero(flags) / 8);
  };
  std::size_t size = 0;
  const std::uint64_t low_ends = at_most_space(token.low);
  const std::uint64_t high_ends = at_most_space(token.high);
  if (low_ends != 0) {
    size = keep_below(token.low, low_ends);
    token.high = 0;
  } else if (high_ends != 0) {
    size = 8 + keep_below(token.high, high_ends);
  } else {
    return std::nullopt;
  }
  if (size == 0 || (size < room && p[size] != ' ')) return std::nullopt;
  return token;
}

// What the scan of a token found, a plain word's sizes being counted from its first byte.
struct PlainWord {
  std::uint8_t size = 0;  // the token's bytes; 0: not a plain word
  std::uint8_t letter_bytes = 0;
  std::uint8_t letters = 0;
  bool marked = false;    // a letter carries hỏi or ngã
  std::uint64_t key = 0;  // the letters' SpellingKeyOf
};

// A cache line: a lookup reads one.
struct alignas(64) MemoisedToken {
  TokenBytes token;
  PlainWord word;
  char written[kMemoTokenBytes];  // its letters, the first word.letters of them
  char folded[kMemoTokenBytes];
};

// One slot for each hash of a token, a later token taking the slot from an earlier one.
class TokenMemo {
 public:
  MemoisedToken& SlotFor(const TokenBytes& token) {
    if (slots_.empty()) slots_.resize(kSlots);
    const std::uint64_t mixed =
        (token.low ^ (token.high * 0x9E3779B97F4A7C15)) * 0xFF51AFD7ED558CCD;
    return slots_[mixed >> (64 - kSlotBits)];
  }

 private:
  static constexpr int kSlotBits = 13;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  std::vector<MemoisedToken> slots_;
};
static_assert(sizeof(MemoisedToken) == 64);

}  // namespace vantole
