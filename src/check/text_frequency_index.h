// The counts of the companion frequency file, held for the checker's quick answers.
#pragma once

#include <cstdint>
#include <vector>

#include "check/spelling_table.h"
#include "check/syllable_codes.h"
#include "dict/frequency_file.h"
#include "text/text.h"

namespace vantole {

// Pairs of syllables by their first: the seconds of first index i are seconds[starts[i]] up to
// seconds[starts[i + 1]], ascending, each with its number beside it. The file keeps its pairs in
// this order, so the table is made in one pass, and a lookup searches a short run of small codes
// that sits in a few cache lines.
struct PairTable {
  std::vector<std::uint32_t> starts;  // by the first's index, one more at the end
  std::vector<TextCode> seconds;
  std::vector<std::uint32_t> values;  // beside `seconds`
};

struct TextFrequencyIndex {
  SpellingMap<TextCode> syllables;
  std::vector<std::uint32_t> counts;  // by index
  PairTable pairs;                    // their counts
  // By index: how many different syllables come before it in a counted pair (KindsAfter gives
  // the other side). For a hỏi or ngã syllable, whose pairs are all counted, this says how open
  // its company is: the weight that a pair never seen keeps.
  std::vector<std::uint32_t> kinds_before;
  // By index: of those, how many come before it, or after it, in one pair alone: the pairs whose
  // count says least.
  std::vector<std::uint32_t> once_before;
  std::vector<std::uint32_t> once_after;
  std::uint64_t total = 0;  // syllables counted
  PairTable compounds;      // the word lists' two-syllable words, with no numbers
};

// The spelling table's codes are 16 bits: syllables past the 65,535th of a file are left out,
// which only a file of some other language would reach.
TextFrequencyIndex IndexFrequencies(const TextFrequencies& frequencies);

// The code of a lower-case syllable of the file, 0 when it holds none.
inline TextCode TextIndexOf(const TextFrequencyIndex& index, TextView syllable) {
  return FindSpelling(index.syllables, syllable);
}

// How often the syllable occurs in the counted text.
inline std::uint32_t TextCount(const TextFrequencyIndex& index, TextCode syllable) {
  return syllable ? index.counts[syllable.value - 1] : 0;
}

// How many different syllables follow the syllable of `code`, one the text holds, in a counted
// pair.
inline std::uint32_t KindsAfter(const TextFrequencyIndex& index, TextCode code) {
  return index.pairs.starts[code.value] - index.pairs.starts[code.value - 1];
}

// How often `first` is followed by `second` (0 for either gives 0) in one phrase; pairs are
// counted only where one of the two carries hỏi or ngã.
std::uint32_t TextPairCount(const TextFrequencyIndex& index, TextCode first, TextCode second);

// Whether the word lists hold the two-syllable word `first second`.
bool IsListedCompound(const TextFrequencyIndex& index, TextView first, TextView second);

}  // namespace vantole
