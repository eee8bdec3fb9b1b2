#include "check/text_frequency_index.h"

#include <algorithm>
#include <limits>

namespace vantole {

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
  for (const SyllablePairCount& pair : frequencies.pairs) {
    if (pair.first >= kept || pair.second >= kept) continue;
    index.pairs.push_back(std::uint64_t{pair.first} << 32 | pair.second);
    index.pair_counts.push_back(pair.count);
    ++index.kinds_after[pair.first];
    ++index.kinds_before[pair.second];
  }
  for (const auto& [first, second] : frequencies.compounds) {
    if (first < kept && second < kept)
      index.compounds.push_back(std::uint64_t{first} << 32 | second);
  }
  return index;
}

namespace {

// The key of two syllables in `pairs` and `compounds`; 0 for a syllable the file lacks, as no
// pair of the first syllable with itself is ever asked for.
std::uint64_t KeyOf(SyllableCode a, SyllableCode b) {
  if (a == 0 || b == 0) return 0;
  return std::uint64_t{a - 1u} << 32 | (b - 1u);
}

std::uint64_t KeyOf(const TextFrequencyIndex& index, TextView first, TextView second) {
  return KeyOf(FindSpelling(index.syllables, first), FindSpelling(index.syllables, second));
}

}  // namespace

std::uint32_t TextPairCount(const TextFrequencyIndex& index, SyllableCode first,
                            SyllableCode second) {
  const std::uint64_t key = KeyOf(first, second);
  if (key == 0) return 0;
  const auto at = std::lower_bound(index.pairs.begin(), index.pairs.end(), key);
  return at != index.pairs.end() && *at == key ? index.pair_counts[at - index.pairs.begin()] : 0;
}

bool IsListedCompound(const TextFrequencyIndex& index, TextView first, TextView second) {
  const std::uint64_t key = KeyOf(index, first, second);
  return key != 0 && std::binary_search(index.compounds.begin(), index.compounds.end(), key);
}

}  // namespace vantole
