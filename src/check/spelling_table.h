// Lower-case syllables and what is known of them, in an open-addressing hash table: the checker
// looks up every syllable of the text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "scan/spelling_key.h"
#include "text/text.h"

namespace vantole {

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

namespace spelling_table_detail {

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

// Adds or replaces the spelling of `key` (SpellingKeyOf); 0, no spelling, is left out.
template <typename Value>
void AddSpellingKey(SpellingMap<Value>& table, std::uint64_t key,
                    std::type_identity_t<Value> value) {
  if (key == 0) return;
  ReserveSpellings(table, 1);
  spelling_table_detail::Insert(table, key, value);
}

// Adds or replaces a spelling of 1 to kMaxSpellingLetters letters; longer ones are left out.
template <typename Value>
void AddSpelling(SpellingMap<Value>& table, TextView spelling, std::type_identity_t<Value> value) {
  AddSpellingKey(table, SpellingKeyOf(spelling), value);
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

}  // namespace vantole
