// Lower-case syllables and what is known of them, in an open-addressing hash table: the checker
// looks up every syllable of the text.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// No Vietnamese syllable has more letters (nghiêng has 7), so a spelling fits in one word.
inline constexpr std::size_t kMaxSpellingLetters = 8;

// Key and value side by side: a lookup that finds its spelling reads one cache line.
template <typename Value>
struct SpellingSlotOf {
  std::uint64_t key;  // a spelling's bytes; 0 for an empty slot
  Value value;
};

// `Value{}` stands for "not held".
template <typename Value>
struct SpellingMap {
  std::vector<SpellingSlotOf<Value>> slots;
  std::size_t size = 0;
};

using SpellingSlot = SpellingSlotOf<SyllableCode>;
using SpellingTable = SpellingMap<SyllableCode>;

namespace spelling_table_detail {

// KeyOf's loads put the first byte lowest, as SpellingOfKey's copy back reads it.
static_assert(std::endian::native == std::endian::little);

inline std::uint32_t Load32(const char* bytes) {
  std::uint32_t word = 0;
  std::memcpy(&word, bytes, 4);
  return word;
}

// The spelling's bytes, zero-padded to eight (little-endian), of 1 to kMaxSpellingLetters
// letters. Two overlapping loads of fixed size in place of a copy of variable size, which costs a
// call for every syllable of the text.
inline std::uint64_t KeyOf(TextView spelling) {
  const char* bytes = spelling.data();
  const std::size_t size = spelling.size();
  if (size >= 4) {
    return Load32(bytes) | std::uint64_t{Load32(bytes + size - 4)} << (8 * (size - 4));
  }
  // One to three bytes: the first, the middle and the last, which overlap for fewer than three.
  const auto byte = [&](std::size_t i) {
    return std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  };
  return byte(0) | byte(size / 2) | byte(size - 1);
}

template <typename Value>
std::size_t SlotOf(const SpellingMap<Value>& table, std::uint64_t key) {
  const std::size_t mask = table.slots.size() - 1;
  std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & mask;
  while (table.slots[slot].key != 0 && table.slots[slot].key != key) slot = (slot + 1) & mask;
  return slot;
}

template <typename Value>
void Insert(SpellingMap<Value>& table, std::uint64_t key, Value value) {
  const std::size_t slot = SlotOf(table, key);
  if (table.slots[slot].key == 0) ++table.size;
  table.slots[slot] = {key, value};
}

// Moves the spellings into a table of `slots` slots, a power of two.
template <typename Value>
void Grow(SpellingMap<Value>& table, std::size_t slots) {
  SpellingMap<Value> grown;
  grown.slots.assign(slots, SpellingSlotOf<Value>{0, Value{}});
  for (const SpellingSlotOf<Value>& slot : table.slots) {
    if (slot.key != 0) Insert(grown, slot.key, slot.value);
  }
  table = std::move(grown);
}

}  // namespace spelling_table_detail

// Makes room for `count` more spellings at once, sparing the table's growth step by step; the
// table stays at most half full, so that probes stay short.
template <typename Value>
void ReserveSpellings(SpellingMap<Value>& table, std::size_t count) {
  std::size_t slots = std::max<std::size_t>(64, table.slots.size());
  while (2 * (table.size + count) > slots) slots *= 2;
  if (slots != table.slots.size()) spelling_table_detail::Grow(table, slots);
}

// Adds or replaces a spelling of 1 to kMaxSpellingLetters letters; longer ones are left out.
template <typename Value>
void AddSpelling(SpellingMap<Value>& table, TextView spelling, std::type_identity_t<Value> value) {
  if (spelling.empty() || spelling.size() > kMaxSpellingLetters) return;
  ReserveSpellings(table, 1);
  spelling_table_detail::Insert(table, spelling_table_detail::KeyOf(spelling), value);
}

// The key that the tables keep `spelling` by, 0 for one they cannot hold (empty or too long).
inline std::uint64_t SpellingKeyOf(TextView spelling) {
  if (spelling.empty() || spelling.size() > kMaxSpellingLetters) return 0;
  return spelling_table_detail::KeyOf(spelling);
}

// What the table holds for the spelling of `key` (SpellingKeyOf), or Value{}.
template <typename Value>
Value FindSpellingKey(const SpellingMap<Value>& table, std::uint64_t key) {
  if (key == 0 || table.slots.empty()) return Value{};
  const SpellingSlotOf<Value>& slot = table.slots[spelling_table_detail::SlotOf(table, key)];
  return slot.key == 0 ? Value{} : slot.value;
}

// What the table holds for `spelling`, or Value{}.
template <typename Value>
Value FindSpelling(const SpellingMap<Value>& table, TextView spelling) {
  return FindSpellingKey(table, SpellingKeyOf(spelling));
}

// The spelling that a key of the table stands for.
Text SpellingOfKey(std::uint64_t key);

}  // namespace vantole
