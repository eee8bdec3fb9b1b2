/*
 * Checks a dictionary in two steps, the order of its rhymes and then the entries of its blocks,
 * and gathers the entry index during that same walk. The rhyme count from the first step is the
 * bound that the codes in the second are held to. The first damage ends the run with its message,
 * and the index is stored only after every block has passed, so a damaged dictionary keeps the
 * index it came with.
 */
#include "dict/damage.h"

#include "dict/entry.h"
#include "dict/syllable.h"

namespace vantole {

namespace {

std::optional<std::string> FindRhymeDamage(const RhymeTable& rhymes) {
  // Rhymes count from 1 and each is compared with the one before it, so a table of none or one
  // passes.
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

// Whether entry `i` of the listed codes named the same code before, so that a list is indexed
// once for each code it names.
bool NamedBefore(const Entry& entry, int i) {
  for (int j = 0; j < i; ++j) {
    if (entry.Listed(j) == entry.Listed(i)) return true;
  }
  return false;
}

// Takes places counted from 0 and prints them from 1: block index 0 with offset 0 reads "block 1,
// byte 1".
std::string BlockPlace(std::uint8_t block_index, std::size_t offset) {
  return "block " + std::to_string(block_index + 1) + ", byte " + std::to_string(offset + 1);
}

// Kept out of the walk, which meets it at most once a block.
[[gnu::cold]] std::string BadCodeDamage(std::uint8_t block_index, std::size_t offset,
                                        SyllableCode code, int rhyme_count) {
  return BlockPlace(block_index, offset) + ": code " + std::to_string(code) + " has rhyme index " +
         std::to_string(code & ((1 << kRhymeIndexBits) - 1)) + ", not in the rhyme table (" +
         std::to_string(rhyme_count) + " rhymes)";
}

std::optional<std::string> FindBlockDamage(const EntryBlock& block, std::uint8_t block_index,
                                           int rhyme_count, EntryIndexBuilder& entry_index) {
  std::optional<std::string> damage;
  // A bad code does not stop the walk; only the first one is kept as the damage, and the false
  // result keeps each bad code out of the index.
  const auto check = [&](SyllableCode code, std::size_t offset) {
    // The low bits of a code hold its rhyme index; 0 is refused too, since rhymes count from 1.
    const int index = code & ((1 << kRhymeIndexBits) - 1);
    if (index >= 1 && index <= rhyme_count) [[likely]]
      return true;
    if (!damage) damage = BadCodeDamage(block_index, offset, code, rhyme_count);
    return false;
  };
  const std::size_t end = ForEachEntry(block, [&](const Entry& entry) {
    const EntryPlace at{block_index, static_cast<std::uint16_t>(entry.offset)};
    if (check(entry.head, entry.offset + 1)) entry_index.AddHeaded(entry.head, at);
    for (int i = 0; i < entry.Count(); ++i) {
      const SyllableCode listed = entry.Listed(i);
      // For an entry at offset 10, the listed code with i = 2 lies at 10 + 3 + 4 = 17, reported as
      // byte 18. The scan for repeats comes last, so it runs only for valid codes of head-first
      // entries.
      if (check(listed, entry.offset + kEntryHeadBytes + static_cast<std::size_t>(i) * 2) &&
          entry.kind == EntryKind::kHeadFirst && !NamedBefore(entry, i)) {
        entry_index.AddCompoundList(listed, at);
      }
    }
  });
  // A bad code is reported ahead of an overrun when a block has both.
  if (damage) return damage;
  if (end != block.size)
    return BlockPlace(block_index, end) + ": entry runs past the end of the block";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindDamageAndIndex(Dictionary& dictionary) {
  if (auto damage = FindRhymeDamage(dictionary.rhymes)) return damage;
  const int rhyme_count = RhymeCount(dictionary.rhymes);
  EntryIndexBuilder index;
  std::uint8_t block_index = 0;
  for (const EntryBlock& block : Blocks(dictionary.blocks)) {
    if (auto damage = FindBlockDamage(block, block_index++, rhyme_count, index)) return damage;
  }
  dictionary.index = index.Finish(rhyme_count);
  return std::nullopt;
}

}  // namespace vantole
