#include "dict/damage.h"

#include "dict/entry.h"
#include "dict/syllable.h"

namespace vantole {

namespace {

Damage FindRhymeDamage(const RhymeTable& rhymes) {
  for (int i = 2; i <= RhymeCount(rhymes); ++i) {
    // The binary search needs every rhyme after the one before it.
    const std::strong_ordering order = CompareBytes(Rhyme(rhymes, i - 1), Rhyme(rhymes, i));
    if (order == 0) {
      return "rhyme " + std::to_string(i) + ": the same as rhyme " + std::to_string(i - 1);
    }
    if (order > 0) {
      return "rhyme " + std::to_string(i) + ": not after rhyme " + std::to_string(i - 1) +
             " in byte order";
    }
  }
  return std::nullopt;
}

Damage FindBlockDamage(const EntryBlock& block, int number, int rhyme_count) {
  const std::string place = "block " + std::to_string(number) + ", byte ";
  Damage damage;
  const auto check = [&](SyllableCode code, std::size_t offset) {
    const int index = code & ((1 << kRhymeIndexBits) - 1);
    if (damage || (index >= 1 && index <= rhyme_count)) return;
    damage = place + std::to_string(offset + 1) + ": code " + std::to_string(code) +
             " has rhyme index " + std::to_string(index) + ", not in the rhyme table (" +
             std::to_string(rhyme_count) + " rhymes)";
  };
  const std::size_t end = ForEachEntry(block, [&](const Entry& entry) {
    check(entry.head, entry.offset + 1);
    for (int i = 0; i < entry.Count(); ++i) {
      check(entry.Listed(i), entry.offset + kEntryHeadBytes + static_cast<std::size_t>(i) * 2);
    }
  });
  if (damage) return damage;
  if (end != block.size) {
    return place + std::to_string(end + 1) + ": entry runs past the end of the block";
  }
  return std::nullopt;
}

}  // namespace

Damage FindDamage(const Dictionary& dictionary) {
  if (auto damage = FindRhymeDamage(dictionary.rhymes)) return damage;
  int number = 0;
  for (const EntryBlock& block : Blocks(dictionary.blocks)) {
    if (auto damage = FindBlockDamage(block, ++number, RhymeCount(dictionary.rhymes))) {
      return damage;
    }
  }
  return std::nullopt;
}

}  // namespace vantole
