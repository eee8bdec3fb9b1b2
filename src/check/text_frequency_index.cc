#include "check/text_frequency_index.h"

#include <algorithm>
#include <limits>

namespace vantole {

namespace {

std::uint64_t KeyOf(SyllableCode first, SyllableCode second) {
  return std::uint64_t{first} << 32 | second;
}

std::size_t SlotOf(const PairTable& table, std::uint64_t key) {
  const std::size_t mask = table.keys.size() - 1;
  std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 40) & mask;
  while (table.keys[slot] != 0 && table.keys[slot] != key) slot = (slot + 1) & mask;
  return slot;
}

// An empty table of room for `count` pairs.
PairTable TableFor(std::size_t count) {
  std::size_t size = 16;
  while (size < 2 * count) size *= 2;
  return {std::vector<std::uint64_t>(size), std::vector<std::uint32_t>(size)};
}

void Put(PairTable& table, std::uint64_t key, std::uint32_t value) {
  const std::size_t slot = SlotOf(table, key);
  table.keys[slot] = key;
  table.values[slot] = value;
}

std::uint32_t Get(const PairTable& table, SyllableCode first, SyllableCode second) {
  if (first == 0 || second == 0) return 0;
  const std::uint64_t key = KeyOf(first, second);
  const std::size_t slot = SlotOf(table, key);
  return table.keys[slot] == key ? table.values[slot] : 0;
}

}  // namespace

TextFrequencyIndex IndexFrequencies(const TextFrequencies& frequencies) {
  TextFrequencyIndex index;
  const std::size_t kept =
      std::min<std::size_t>(frequencies.syllables.size(), std::numeric_limits<SyllableCode>::max());
  for (std::size_t i = 0; i < kept; ++i) {
    AddSpelling(index.syllables, frequencies.syllables[i], static_cast<SyllableCode>(i + 1));
    index.total += frequencies.counts[i];
  }
  index.counts.assign(frequencies.counts.begin(), frequencies.counts.begin() + kept);
  index.kinds_before.assign(kept, 0);
  index.kinds_after.assign(kept, 0);
  index.pairs = TableFor(frequencies.pairs.size());
  for (const SyllablePairCount& pair : frequencies.pairs) {
    if (pair.first >= kept || pair.second >= kept) continue;
    Put(index.pairs, KeyOf(pair.first + 1, pair.second + 1), pair.count);
    ++index.kinds_after[pair.first];
    ++index.kinds_before[pair.second];
  }
  index.compounds = TableFor(frequencies.compounds.size());
  for (const auto& [first, second] : frequencies.compounds) {
    if (first < kept && second < kept) Put(index.compounds, KeyOf(first + 1, second + 1), 1);
  }
  return index;
}

std::uint32_t TextPairCount(const TextFrequencyIndex& index, SyllableCode first,
                            SyllableCode second) {
  return Get(index.pairs, first, second);
}

bool IsListedCompound(const TextFrequencyIndex& index, TextView first, TextView second) {
  return Get(index.compounds, FindSpelling(index.syllables, first),
             FindSpelling(index.syllables, second)) != 0;
}

}  // namespace vantole
