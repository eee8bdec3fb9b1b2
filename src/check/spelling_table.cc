#include "check/spelling_table.h"

#include <bit>
#include <cstring>
#include <utility>

namespace vantole {

namespace {

// KeyOf's loads put the first byte lowest, as SpellingOfKey's copy back reads it.
static_assert(std::endian::native == std::endian::little);

std::uint32_t Load32(const char* bytes) {
  std::uint32_t word = 0;
  std::memcpy(&word, bytes, 4);
  return word;
}

// The spelling's bytes, zero-padded to eight (little-endian). Two overlapping loads of fixed
// size in place of a copy of variable size, which costs a call for every syllable of the text.
std::uint64_t KeyOf(TextView spelling) {
  const char* bytes = spelling.data();
  const std::size_t size = spelling.size();
  if (size >= 4) {
    return Load32(bytes) | std::uint64_t{Load32(bytes + size - 4)} << (8 * (size - 4));
  }
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < size; ++i) {
    key |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  }
  return key;
}

std::size_t SlotOf(const SpellingTable& table, std::uint64_t key) {
  const std::size_t mask = table.slots.size() - 1;
  std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & mask;
  while (table.slots[slot].key != 0 && table.slots[slot].key != key) slot = (slot + 1) & mask;
  return slot;
}

void Insert(SpellingTable& table, std::uint64_t key, SyllableCode code) {
  const std::size_t slot = SlotOf(table, key);
  if (table.slots[slot].key == 0) ++table.size;
  table.slots[slot] = {key, code};
}

// Moves the spellings into a table of `slots` slots, a power of two.
void Grow(SpellingTable& table, std::size_t slots) {
  SpellingTable grown;
  grown.slots.assign(slots, SpellingSlot{0, 0});
  for (const SpellingSlot& slot : table.slots) {
    if (slot.key != 0) Insert(grown, slot.key, slot.code);
  }
  table = std::move(grown);
}

// Keeps the table at most half full, so that probes stay short.
void MakeRoom(SpellingTable& table) {
  if (2 * (table.size + 1) <= table.slots.size()) return;
  Grow(table, std::max<std::size_t>(64, 2 * table.slots.size()));
}

}  // namespace

void ReserveSpellings(SpellingTable& table, std::size_t count) {
  std::size_t slots = std::max<std::size_t>(64, table.slots.size());
  while (2 * (table.size + count) > slots) slots *= 2;
  if (slots != table.slots.size()) Grow(table, slots);
}

void AddSpelling(SpellingTable& table, TextView spelling, SyllableCode code) {
  if (spelling.empty() || spelling.size() > kMaxSpellingLetters) return;
  MakeRoom(table);
  Insert(table, KeyOf(spelling), code);
}

Text SpellingOfKey(std::uint64_t key) {
  Text spelling(kMaxSpellingLetters, '\0');
  std::memcpy(spelling.data(), &key, kMaxSpellingLetters);
  if (const std::size_t end = spelling.find('\0'); end != Text::npos) spelling.resize(end);
  return spelling;
}

SyllableCode FindSpelling(const SpellingTable& table, TextView spelling) {
  if (spelling.empty() || spelling.size() > kMaxSpellingLetters || table.slots.empty()) {
    return 0;
  }
  const SpellingSlot& slot = table.slots[SlotOf(table, KeyOf(spelling))];
  return slot.key == 0 ? SyllableCode{0} : slot.code;
}

}  // namespace vantole
