#include "check/text_frequency_index.h"

#include <algorithm>
#include <limits>

namespace vantole {

namespace {

std::uint32_t KeyOf(std::uint32_t first_index, std::uint32_t second_index) {
  return (first_index + 1) << 16 | (second_index + 1);
}

std::size_t SlotOf(const PairTable& table, std::uint32_t key) {
  const std::size_t mask = table.size() - 1;
  std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B1u) >> 8) & mask;
  while (table[slot].key != 0 && table[slot].key != key) slot = (slot + 1) & mask;
  return slot;
}

// The pairs (indexes into the file's syllables) with their numbers, for syllables below `kept`.
template <typename Pairs, typename ValueOf>
PairTable TableOf(const Pairs& pairs, std::size_t kept, ValueOf value_of) {
  std::size_t size = 16;
  while (size < 2 * pairs.size()) size *= 2;
  PairTable table(size, PairSlot{0, 0});
  for (const auto& pair : pairs) {
    if (pair.first >= kept || pair.second >= kept) continue;
    const std::uint32_t key = KeyOf(pair.first, pair.second);
    table[SlotOf(table, key)] = {key, value_of(pair)};
  }
  return table;
}

std::uint32_t Get(const PairTable& table, SyllableCode first, SyllableCode second) {
  if (first == 0 || second == 0 || table.empty()) return 0;
  const std::uint32_t key = std::uint32_t{first} << 16 | second;
  return table[SlotOf(table, key)].value;
}

}  // namespace

TextFrequencyIndex IndexFrequencies(const TextFrequencies& frequencies) {
  TextFrequencyIndex index;
  const std::size_t kept =
      std::min<std::size_t>(frequencies.syllables.size(), std::numeric_limits<SyllableCode>::max());
  ReserveSpellings(index.syllables, kept);
  for (std::size_t i = 0; i < kept; ++i) {
    AddSpelling(index.syllables, frequencies.syllables[i], static_cast<SyllableCode>(i + 1));
    index.total += frequencies.counts[i];
  }
  index.counts.assign(frequencies.counts.begin(), frequencies.counts.begin() + kept);
  index.kinds_before.assign(kept, 0);
  index.kinds_after.assign(kept, 0);
  index.pairs =
      TableOf(frequencies.pairs, kept, [](const SyllablePairCount& pair) { return pair.count; });
  for (const SyllablePairCount& pair : frequencies.pairs) {
    if (pair.first >= kept || pair.second >= kept) continue;
    ++index.kinds_after[pair.first];
    ++index.kinds_before[pair.second];
  }
  index.compounds = TableOf(frequencies.compounds, kept, [](const auto&) { return 1u; });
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
