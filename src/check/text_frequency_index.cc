#include "check/text_frequency_index.h"

#include <algorithm>
#include <limits>

namespace vantole {

namespace {

std::uint32_t KeyOf(SyllableCode first, SyllableCode second) {
  return std::uint32_t{first} << 16 | second;
}

std::uint32_t Get(const PairTable& table, SyllableCode first, SyllableCode second) {
  if (first == 0 || second == 0) return 0;
  const std::uint32_t key = KeyOf(first, second);
  const auto at = std::lower_bound(table.keys.begin(), table.keys.end(), key);
  return at != table.keys.end() && *at == key ? table.values[at - table.keys.begin()] : 0;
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
  // The file's order of (first, second) is the order of the keys.
  index.pairs.keys.reserve(frequencies.pairs.size());
  index.pairs.values.reserve(frequencies.pairs.size());
  for (const SyllablePairCount& pair : frequencies.pairs) {
    if (pair.first >= kept || pair.second >= kept) continue;
    index.pairs.keys.push_back(KeyOf(static_cast<SyllableCode>(pair.first + 1),
                                     static_cast<SyllableCode>(pair.second + 1)));
    index.pairs.values.push_back(pair.count);
    ++index.kinds_after[pair.first];
    ++index.kinds_before[pair.second];
  }
  for (const auto& [first, second] : frequencies.compounds) {
    if (first >= kept || second >= kept) continue;
    index.compounds.keys.push_back(
        KeyOf(static_cast<SyllableCode>(first + 1), static_cast<SyllableCode>(second + 1)));
    index.compounds.values.push_back(1);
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
