// The scans of the tokens a text has shown, kept by their bytes: prose repeats its few thousand
// syllables, and a token seen before is taken from here in place of being decoded again.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "scan/letter_codes.h"
#include "scan/memo_memory.h"

namespace vantole {

// The memo keeps tokens of up to 8 bytes, nearly all of Vietnamese prose, as one word each.
inline constexpr std::size_t kMemoTokenBytes = 8;

// The bytes from `p` on before the first blank, control character or `end`, zero-padded, at most
// 8 of them; 0 when `p` holds one of those.
inline std::uint64_t TokenBytesAt(const unsigned char* p, const unsigned char* end) {
  static_assert(std::endian::native == std::endian::little);
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighs = 0x8080808080808080;
  const auto room = static_cast<std::size_t>(end - p);
  std::uint64_t token = 0;
  // One load but at a line's end.
  if (room >= kMemoTokenBytes) {
    std::memcpy(&token, p, kMemoTokenBytes);
  } else {
    std::memcpy(&token, p, room);
  }
  // The bytes up to a space flagged, the lowest flag being the first such byte; the zeros past
  // the line's end are such bytes.
  const std::uint64_t ends = (token - kOnes * (' ' + 1)) & ~token & kHighs;
  return ends == 0 ? token : token & (((ends & -ends) >> 7) - 1);
}

// The size of the token whose bytes TokenBytesAt gave: none of its bytes is 0.
inline std::size_t MemoTokenSize(std::uint64_t bytes) {
  return static_cast<std::size_t>(std::bit_width(bytes) + 7) / 8;
}

// The token at `p`, whose TokenBytesAt are `bytes`, when it has 8 bytes or fewer and a space or
// `end` follows; none when a control character ends it, which the full scan handles. A token
// holds no zero byte, which would have ended it, so that 0 is no token.
inline std::optional<std::uint64_t> MemoToken(std::uint64_t bytes, const unsigned char* p,
                                              const unsigned char* end) {
  const std::size_t size = MemoTokenSize(bytes);
  if (size == 0 || (size < static_cast<std::size_t>(end - p) && p[size] != ' ')) {
    return std::nullopt;
  }
  return bytes;
}

// What a user of the memo may keep with a token: a value of 8 bytes that the scan keeps for it
// without knowing what it is, such as what the checker looks up for the token's letters.
template <typename Payload>
concept MemoPayload = std::is_trivially_copyable_v<Payload> &&
                      sizeof(Payload) == sizeof(std::uint64_t);

// What the scan of a token found, a plain word's sizes being counted from its first byte.
struct PlainWord {
  std::uint8_t size = 0;  // the token's bytes; 0: not a plain word
  std::uint8_t letter_bytes = 0;
  std::uint8_t letters = 0;
  bool marked = false;          // a letter carries hỏi or ngã
  bool may_place_tone = false;  // the letters' MayPlaceTone
  std::uint64_t key = 0;        // the letters' SpellingKeyOf
};

struct MemoisedToken {
  std::uint64_t token = 0;
  // Its letters in lower case, zero-padded: for a plain word of 8 letters at most, its
  // SpellingKeyOf.
  std::uint64_t folded = 0;
  // What the memo's user learned of `folded`, opaque to the scan, once `payload_known`
  // (PayloadOf).
  std::uint64_t payload = 0;
  std::uint8_t size = 0;  // PlainWord's
  std::uint8_t letter_bytes = 0;
  std::uint8_t letters = 0;
  bool marked = false;
  std::uint8_t capitals = 0;  // bit i: letter i is written in upper case
  bool payload_known = false;
  bool may_place_tone = false;

  PlainWord Word() const { return {size, letter_bytes, letters, marked, may_place_tone, folded}; }
};

// What the memo keeps of `token`, found by the scan to be `word`, whose letters as written are
// `written` and in lower case the key.
inline MemoisedToken Remembered(std::uint64_t token, const PlainWord& word, const char* written) {
  std::uint8_t capitals = 0;
  for (std::size_t i = 0; i < word.letters; ++i) {
    if (static_cast<Code>(written[i]) != static_cast<Code>(word.key >> (8 * i))) {
      capitals |= static_cast<std::uint8_t>(1u << i);
    }
  }
  return {.token = token,
          .folded = word.key,
          .payload = 0,
          .size = word.size,
          .letter_bytes = word.letter_bytes,
          .letters = word.letters,
          .marked = word.marked,
          .capitals = capitals,
          .may_place_tone = word.may_place_tone};
}

// Writes the letters of the token in `slot` into `written` and `folded`, 8 bytes into each; a
// capital is its lower case's upper case, as the letter tables pair the two cases one to one.
inline void Recall(const MemoisedToken& slot, char* written, char* folded) {
  std::memcpy(folded, &slot.folded, kMemoTokenBytes);
  std::memcpy(written, &slot.folded, kMemoTokenBytes);
  for (unsigned bits = slot.capitals; bits != 0; bits &= bits - 1) {
    const int i = std::countr_zero(bits);
    written[i] = static_cast<char>(Letters().upper[static_cast<Code>(folded[i])]);
  }
}

// Two slots for each hash of a token, in one cache line: the token last found or taken there
// first, the other one then, which a third token takes. Two ways miss a third as often as one way
// of twice the slots (prose has some thousands of common tokens, and a text's words collide).
// 32,768 slots, 1 MiB: a miss costs the token's scan and the lookup of its spelling, dearer than
// the cache misses of the larger memo (with half as many slots, the bench's text of 100 MB takes
// 1.03 times as long on one core, with a quarter 1.1 times). A memo starts with 2,048 slots, of
// 64 KiB, which a short text fills no further than it needs: a fresh megabyte, a huge page where
// the system allows, costs milliseconds to fault in, more than checking a page of prose.
class TokenMemo {
 public:
  // The slot that holds `token`, or the one that it is to take.
  MemoisedToken& SlotFor(std::uint64_t token) {
    if (sets_ == nullptr) Start();
    Set& set = sets_[SetOf(token)];
    // The second slot then holds it, and comes first; or neither does, and the first's token
    // is kept in the second in place of the one used longer ago, which the token takes.
    if (set.ways[0].token != token) {
      std::swap(set.ways[0], set.ways[1]);
      if (set.ways[0].token != token) ++misses_;
    }
    return set.ways[0];
  }

  // Asks for the slot of the token of these TokenBytesAt, to be in the cache when the scan
  // comes to it: a slot not asked for ahead is a wait at each token.
  void Prefetch(std::uint64_t bytes) const {
    if (sets_ != nullptr) __builtin_prefetch(&sets_[SetOf(bytes)]);
  }

  // Moves to the full memo once the small one has missed as many tokens as it has slots, the
  // slots it has given all let go: to be called only where no slot is held.
  void GrowWhenFull() {
    if (small_ && misses_ >= kSmallSets * 2) {
      large_.reset(static_cast<Set*>(TakeMemoMemory()));
      small_.reset();
      sets_ = large_.get();
      shift_ = 64 - kSetBits;
    }
  }

 private:
  std::size_t SetOf(std::uint64_t token) const { return (token * 0x9E3779B97F4A7C15) >> shift_; }

  void Start() {
    small_ = std::make_unique<Set[]>(kSmallSets);
    sets_ = small_.get();
    shift_ = 64 - kSmallSetBits;
  }

  static constexpr int kSetBits = 14;
  static constexpr std::size_t kSets = std::size_t{1} << kSetBits;
  static constexpr int kSmallSetBits = 10;
  static constexpr std::size_t kSmallSets = std::size_t{1} << kSmallSetBits;
  struct alignas(64) Set {
    MemoisedToken ways[2];
  };
  static_assert(kSets * sizeof(Set) == kMemoBytes);
  // Zeros are empty slots, and each slot's fields are plain bytes.
  std::unique_ptr<Set[]> small_;
  std::unique_ptr<Set[], GiveBackMemo> large_;
  Set* sets_ = nullptr;  // the one in use
  int shift_ = 64;
  std::size_t misses_ = 0;
};
static_assert(sizeof(MemoisedToken) == 32);

}  // namespace vantole
