// The counts of the companion frequency file, answered from its tables where they lie.
#pragma once

#include <cstdint>
#include <vector>

#include "check/syllable_codes.h"
#include "dict/frequency_file.h"
#include "text/text.h"

namespace vantole {

// What the judging asks of one syllable of the file, side by side: the file keeps each in a table
// of its own, and the judging of a syllable would wait on memory for each of them.
struct SyllableCounts {
  std::uint32_t count = 0;
  std::uint32_t kinds_before = 0;
  std::uint32_t kinds_after = 0;
  std::uint32_t once_before = 0;
  std::uint32_t once_after = 0;
  std::uint32_t nearby_total = 0;
  std::uint32_t nearby_kinds = 0;
  std::uint32_t nearby_unkept = 0;
};

// A syllable's TextCode is its index in the file + 1.
struct TextFrequencyIndex {
  FrequencyTables tables;   // empty without a companion file
  std::uint64_t total = 0;  // syllables counted
  // By TextCode, all 0 for the code 0 of a syllable that the file lacks.
  std::vector<SyllableCounts> by_code = std::vector<SyllableCounts>(1);
  // By TextCode, 1 for a syllable counted near some form in a pair that the file keeps: the
  // commonest syllables, left out of those counts, are in none.
  std::vector<std::uint8_t> counted_near = std::vector<std::uint8_t>(1);
};

TextFrequencyIndex IndexFrequencies(FrequencyTables tables);

// The code of a lower-case syllable of the file by its SpellingKeyOf, 0 when it holds none.
TextCode TextIndexOfKey(const TextFrequencyIndex& index, std::uint64_t key);
// The same of the syllable itself.
TextCode TextIndexOf(const TextFrequencyIndex& index, TextView syllable);

// How many syllables the file holds.
inline std::size_t TextSyllables(const TextFrequencyIndex& index) {
  return index.tables.counts.size();
}

// How often the syllable occurs in the counted text.
inline std::uint32_t TextCount(const TextFrequencyIndex& index, TextCode syllable) {
  return index.by_code[syllable.value].count;
}

// How many different syllables follow the syllable of `code`, one the text holds, in a counted
// pair (KindsBefore: precede it). For a hỏi or ngã syllable, whose pairs are all counted, this
// says how open its company is: the weight that a pair never seen keeps.
inline std::uint32_t KindsAfter(const TextFrequencyIndex& index, TextCode code) {
  return index.by_code[code.value].kinds_after;
}
inline std::uint32_t KindsBefore(const TextFrequencyIndex& index, TextCode code) {
  return index.by_code[code.value].kinds_before;
}
// Of those, how many are beside it in one pair alone: the pairs whose count says least.
inline std::uint32_t OnceAfter(const TextFrequencyIndex& index, TextCode code) {
  return index.by_code[code.value].once_after;
}
inline std::uint32_t OnceBefore(const TextFrequencyIndex& index, TextCode code) {
  return index.by_code[code.value].once_before;
}

// How often `first` is followed by `second` (0 for either gives 0) in one phrase of the running
// text.
std::uint32_t TextPairCount(const TextFrequencyIndex& index, TextCode first, TextCode second);

// How often `nearby` was counted near `form` in one phrase, in a pair that the file keeps.
std::uint32_t NearbyCount(const TextFrequencyIndex& index, TextCode form, TextCode nearby);
// How many syllables were counted near the syllable of `code` (0 for a file without them), and of
// those how many in a pair that the file keeps and how many not.
inline std::uint32_t NearbyTotal(const TextFrequencyIndex& index, TextCode code) {
  return index.by_code[code.value].nearby_total;
}
inline std::uint32_t NearbyKinds(const TextFrequencyIndex& index, TextCode code) {
  return index.by_code[code.value].nearby_kinds;
}
inline std::uint32_t NearbyUnkept(const TextFrequencyIndex& index, TextCode code) {
  return index.by_code[code.value].nearby_unkept;
}
// Whether the syllable was counted near any form in a pair that the file keeps.
inline bool CountedNearAny(const TextFrequencyIndex& index, TextCode nearby) {
  return index.counted_near[nearby.value];
}

// Whether the word lists hold the two-syllable word `first second`.
bool IsListedCompound(const TextFrequencyIndex& index, TextCode first, TextCode second);

}  // namespace vantole
