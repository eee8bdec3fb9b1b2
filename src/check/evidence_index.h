// What the checker asks of the dictionary and the reference text, held for quick answers: the
// compounds as pairs of syllable codes, the phrases by their last syllable, the text's counts,
// and every known spelling's facts in one table. Made whole by an EvidenceIndexBuilder.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "check/pair_set.h"
#include "check/spelling_facts.h"
#include "check/spelling_table.h"
#include "check/text_frequency_index.h"
#include "text/text.h"

namespace vantole {

struct IndexedPhrase {
  DictionaryCode last;
  std::vector<DictionaryCode> before;  // the syllables before `last`, in order
};

class EvidenceIndex {
 public:
  // The facts of a lower-case syllable, with its tone placed as PlacementKey places it, by its
  // SpellingKeyOf; all 0 for a spelling that neither the dictionary nor the text knows. The
  // checker asks for each syllable it reads.
  SpellingFacts FactsOfKey(std::uint64_t key) const {
    const SpellingFacts common = FindSpellingKey(common_, key);
    return IsKnown(common.codes) ? common : FindSpellingKey(joined_, key);
  }
  // Both codes of such a syllable.
  SyllableCodes CodesOf(TextView syllable) const {
    return FactsOfKey(SpellingKeyOf(syllable)).codes;
  }
  // The dictionary's code of such a syllable from its own table, 0 when it lacks it.
  DictionaryCode DictionaryCodeOf(TextView syllable) const {
    return FindSpelling(spellings_, syllable);
  }
  // The dictionary's spellings with their codes.
  const SpellingMap<DictionaryCode>& DictionarySpellings() const { return spellings_; }

  bool HasCompound(DictionaryCode first, DictionaryCode second) const {
    return HasPair(compounds_, first.value, second.value);
  }
  // The phrases that end in `last`.
  std::span<const IndexedPhrase> PhrasesEndingIn(DictionaryCode last) const {
    return std::span(phrases_).subspan(phrase_starts_[last.value],
                                       phrase_starts_[last.value + 1] - phrase_starts_[last.value]);
  }
  // How many two-syllable words `code` is part of: the dictionary's only hint at how common a
  // syllable is.
  std::uint16_t CompoundCount(DictionaryCode code) const { return compound_counts_[code.value]; }

  // The reference text's counts; empty without a companion file.
  const TextFrequencyIndex& ReferenceText() const { return text_; }
  // How many of the text's commonest spellings the small table holds.
  std::size_t CommonSpellings() const { return common_.size; }

 private:
  friend class EvidenceIndexBuilder;
  EvidenceIndex() = default;

  PairSet compounds_;                   // each two-syllable word's codes in order
  std::vector<IndexedPhrase> phrases_;  // sorted by `last`
  // By code: the first of the phrases that end in it, or in a later code; one more at the end.
  std::vector<std::uint32_t> phrase_starts_ = std::vector<std::uint32_t>(65537);
  std::vector<std::uint16_t> compound_counts_ = std::vector<std::uint16_t>(65536);
  SpellingMap<DictionaryCode> spellings_;  // the known codes by their lower-case spelling
  TextFrequencyIndex text_;
  // The facts of every spelling that the dictionary or the text knows, found with one probe.
  SpellingMap<SpellingFacts> joined_;
  // The same for the text's commonest spellings alone, in a table small enough to stay in the
  // cache: most syllables of any text are among them.
  SpellingMap<SpellingFacts> common_;
};

}  // namespace vantole
