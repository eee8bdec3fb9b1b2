#include "check/text_frequency_index.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>

namespace vantole {

namespace {

// The pairs (indexes into the file's syllables, ascending) with their numbers, for syllables
// below `kept`.
template <typename Pairs, typename ValueOf>
PairTable TableOf(const Pairs& pairs, std::size_t kept, ValueOf value_of) {
  PairTable table;
  table.starts.assign(kept + 1, 0);
  table.seconds.reserve(pairs.size());
  for (const auto& pair : pairs) {
    if (pair.first >= kept || pair.second >= kept) continue;
    ++table.starts[pair.first + 1];
    table.seconds.push_back({static_cast<std::uint16_t>(pair.second + 1)});
    if constexpr (!std::is_same_v<ValueOf, std::nullptr_t>) table.values.push_back(value_of(pair));
  }
  for (std::size_t i = 1; i <= kept; ++i) table.starts[i] += table.starts[i - 1];
  return table;
}

// The place of `second` among the seconds of `first`, or the end of all seconds. The halving
// moves by a conditional move, not a branch, which a search for a mistyped form would mispredict
// half the time.
std::size_t Find(const PairTable& table, TextCode first, TextCode second) {
  if (!first || !second || first.value >= table.starts.size()) return table.seconds.size();
  const TextCode* at = table.seconds.data() + table.starts[first.value - 1];
  std::size_t left = table.starts[first.value] - table.starts[first.value - 1];
  if (left == 0) return table.seconds.size();
  // `at` ends on the last second not above `second`, or on the first of all when none is.
  while (left > 1) {
    const std::size_t half = left / 2;
    at = at[half].value <= second.value ? at + half : at;
    left -= half;
  }
  return *at == second ? static_cast<std::size_t>(at - table.seconds.data()) : table.seconds.size();
}

}  // namespace

TextFrequencyIndex IndexFrequencies(const TextFrequencies& frequencies) {
  TextFrequencyIndex index;
  const std::size_t kept = std::min<std::size_t>(frequencies.syllables.size(),
                                                 std::numeric_limits<std::uint16_t>::max());
  ReserveSpellings(index.syllables, kept);
  for (std::size_t i = 0; i < kept; ++i) {
    AddSpelling(index.syllables, frequencies.syllables[i], {static_cast<std::uint16_t>(i + 1)});
    index.total += frequencies.counts[i];
  }
  index.counts.assign(frequencies.counts.begin(), frequencies.counts.begin() + kept);
  index.kinds_before.assign(kept, 0);
  index.pairs =
      TableOf(frequencies.pairs, kept, [](const SyllablePairCount& pair) { return pair.count; });
  index.once_before.assign(kept, 0);
  index.once_after.assign(kept, 0);
  for (std::size_t first = 0; first < kept; ++first) {
    for (std::uint32_t at = index.pairs.starts[first]; at < index.pairs.starts[first + 1]; ++at) {
      const TextCode second = index.pairs.seconds[at];
      ++index.kinds_before[second.value - 1];
      if (index.pairs.values[at] != 1) continue;
      ++index.once_after[first];
      ++index.once_before[second.value - 1];
    }
  }
  index.compounds = TableOf(frequencies.compounds, kept, nullptr);
  return index;
}

std::uint32_t TextPairCount(const TextFrequencyIndex& index, TextCode first, TextCode second) {
  const std::size_t at = Find(index.pairs, first, second);
  return at == index.pairs.seconds.size() ? 0 : index.pairs.values[at];
}

bool IsListedCompound(const TextFrequencyIndex& index, TextView first, TextView second) {
  return Find(index.compounds, FindSpelling(index.syllables, first),
              FindSpelling(index.syllables, second)) != index.compounds.seconds.size();
}

}  // namespace vantole
