#include "check/text_frequency_index.h"

#include <cstddef>
#include <utility>

#include "scan/spelling_key.h"

namespace vantole {

namespace {

// The place of `second` among the seconds of `first`, or the end of all seconds. The halving
// moves by a conditional move, not a branch, which a search for a mistyped form would mispredict
// half the time.
std::size_t Find(const StoredPairs& pairs, TextCode first, TextCode second) {
  const std::size_t none = pairs.seconds.size();
  if (!first || !second || first.value >= pairs.starts.size()) return none;
  std::size_t at = pairs.starts[first.value - 1];
  std::size_t left = pairs.starts[first.value] - at;
  if (left == 0) return none;
  // `at` ends on the last second not above `second`, or on the first of all when none is.
  while (left > 1) {
    const std::size_t half = left / 2;
    at = pairs.seconds[at + half] <= second.value ? at + half : at;
    left -= half;
  }
  return pairs.seconds[at] == second.value ? at : none;
}

// A spelling's key with its first byte highest, so that keys compare as their bytes do.
std::uint64_t InByteOrder(std::uint64_t key) {
  return __builtin_bswap64(key);
}

// How many seconds the run of the syllable at index `i` holds; none in a table that the file lacks.
std::uint32_t RunOf(const StoredPairs& pairs, std::size_t i) {
  return i + 1 < pairs.starts.size() ? pairs.starts[i + 1] - pairs.starts[i] : 0;
}

}  // namespace

TextFrequencyIndex IndexFrequencies(FrequencyTables tables) {
  TextFrequencyIndex index;
  index.tables = std::move(tables);
  const FrequencyTables& file = index.tables;
  const bool nearby = file.nearby_totals.size() > 0;
  index.by_code.resize(file.counts.size() + 1);
  for (std::size_t i = 0; i < file.counts.size(); ++i) {
    index.total += file.counts[i];
    index.by_code[i + 1] = {file.counts[i],        file.kinds_before[i],
                            RunOf(file.pairs, i),  file.once_before[i],
                            file.once_after[i],    nearby ? file.nearby_totals[i] : 0,
                            RunOf(file.nearby, i), nearby ? file.nearby_unkept[i] : 0};
  }
  index.counted_near.resize(file.counts.size() + 1);
  for (std::size_t k = 0; k < file.nearby.seconds.size(); ++k) {
    const std::uint16_t second = file.nearby.seconds[k];
    if (second < index.counted_near.size()) index.counted_near[second] = 1;
  }
  return index;
}

TextCode TextIndexOf(const TextFrequencyIndex& index, TextView syllable) {
  return TextIndexOfKey(index, SpellingKeyOf(syllable));
}

TextCode TextIndexOfKey(const TextFrequencyIndex& index, std::uint64_t key) {
  if (key == 0) return {};
  const StoredNumbers<std::uint64_t>& syllables = index.tables.syllables;
  std::size_t low = 0, high = syllables.size();
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (InByteOrder(syllables[middle]) < InByteOrder(key)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low < syllables.size() && syllables[low] == key
             ? TextCode{static_cast<std::uint16_t>(low + 1)}
             : TextCode{};
}

std::uint32_t TextPairCount(const TextFrequencyIndex& index, TextCode first, TextCode second) {
  const std::size_t at = Find(index.tables.pairs, first, second);
  return at == index.tables.pairs.seconds.size() ? 0 : index.tables.pairs.counts[at];
}

std::uint32_t NearbyCount(const TextFrequencyIndex& index, TextCode form, TextCode nearby) {
  const StoredPairs& pairs = index.tables.nearby;
  const std::size_t at = Find(pairs, form, nearby);
  return at == pairs.seconds.size() ? 0 : pairs.counts[at];
}

bool IsListedCompound(const TextFrequencyIndex& index, TextCode first, TextCode second) {
  return Find(index.tables.compounds, first, second) != index.tables.compounds.seconds.size();
}

}  // namespace vantole
