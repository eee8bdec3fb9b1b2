// Pairs of syllable codes in an open-addressing hash table: the checker asks whether two codes
// form a compound beside every hỏi or ngã syllable it judges, and one probe mostly answers.
#pragma once

#include <cstdint>
#include <vector>

#include "dict/syllable_code.h"

namespace vantole {

inline std::uint32_t PairOf(SyllableCode first, SyllableCode second) {
  return std::uint32_t{first} << 16 | second;
}

struct PairSet {
  // PairOf's pairs, 0 for an empty slot. A power of two in size, at most half full; one empty
  // slot in a set made empty.
  std::vector<std::uint32_t> slots = std::vector<std::uint32_t>(1);
};

// A set with room for `count` pairs.
PairSet PairSetFor(std::size_t count);

// The slot that holds `pair`, or the empty slot where its probe ends.
inline std::size_t SlotOf(const PairSet& set, std::uint32_t pair) {
  const std::size_t mask = set.slots.size() - 1;
  std::size_t slot = static_cast<std::size_t>((pair * 0x9E3779B97F4A7C15u) >> 32) & mask;
  while (set.slots[slot] != 0 && set.slots[slot] != pair) slot = (slot + 1) & mask;
  return slot;
}

// Adds a pair to a set made with room for it; the pair of two codes 0 is left out, as the empty
// slots' mark.
inline void AddPair(PairSet& set, SyllableCode first, SyllableCode second) {
  const std::uint32_t pair = PairOf(first, second);
  if (pair != 0) set.slots[SlotOf(set, pair)] = pair;
}

inline bool HasPair(const PairSet& set, SyllableCode first, SyllableCode second) {
  const std::uint32_t pair = PairOf(first, second);
  return pair != 0 && set.slots[SlotOf(set, pair)] == pair;
}

}  // namespace vantole
