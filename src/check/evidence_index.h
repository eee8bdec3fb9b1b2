// What the checker asks of the dictionary, held for quick answers: the compounds as pairs of
// syllable codes, and the phrases by their last syllable.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "check/pair_set.h"
#include "check/spelling_facts.h"
#include "check/spelling_table.h"
#include "check/text_frequency_index.h"
#include "dict/entry.h"
#include "text/text.h"

namespace vantole {

struct IndexedPhrase {
  SyllableCode last;
  std::vector<SyllableCode> before;  // the syllables before `last`, in order
};

struct EvidenceIndex {
  PairSet compounds;                   // each two-syllable word's codes in order
  std::vector<IndexedPhrase> phrases;  // sorted by `last`
  // By code: the first of the phrases that end in it, or in a later code; one more at the end.
  std::vector<std::uint32_t> phrase_starts = std::vector<std::uint32_t>(65537);
  // How many two-syllable words each code is part of: the dictionary's only hint at how common
  // a syllable is.
  std::vector<std::uint16_t> compound_counts = std::vector<std::uint16_t>(65536);
  SpellingTable spellings;  // the known codes by their lower-case spelling
  TextFrequencyIndex text;  // the reference text's counts; empty without a companion file
  // The facts of every spelling that the dictionary or the text knows, found with one probe:
  // the checker asks for each syllable it reads. Made by JoinSpellings.
  SpellingMap<SpellingFacts> joined;
  // The same for the text's commonest spellings alone, in a table small enough to stay in the
  // cache: most syllables of any text are among them.
  SpellingMap<SpellingFacts> common;
  // The compounds as AddEntry gives them, as PairOf makes them, until FinishIndex.
  std::vector<std::uint32_t> added_compounds;
};

// How many spellings `common` holds.
inline constexpr std::size_t kCommonSpellings = 2048;

// Makes `joined` from `spellings` and `text`; due again whenever either changes.
void JoinSpellings(EvidenceIndex& index);

// The facts of a lower-case syllable, with its tone placed as PlacementKey places it, by its
// SpellingKeyOf; all 0 for a spelling that neither the dictionary nor the text knows.
inline SpellingFacts FactsOfKey(const EvidenceIndex& index, std::uint64_t key) {
  const SpellingFacts common = FindSpellingKey(index.common, key);
  return IsKnown(common.codes) ? common : FindSpellingKey(index.joined, key);
}
// Both codes of such a syllable.
inline SyllableCodes CodesOf(const EvidenceIndex& index, TextView syllable) {
  return FactsOfKey(index, SpellingKeyOf(syllable)).codes;
}

// The code of a lower-case syllable, 0 when the dictionary does not know it.
SyllableCode CodeOf(const EvidenceIndex& index, TextView syllable);

// Records one dictionary entry; FinishIndex must follow the last.
void AddEntry(EvidenceIndex& index, EntryKind kind, SyllableCode head,
              std::span<const SyllableCode> listed);
void FinishIndex(EvidenceIndex& index);

inline bool HasCompound(const EvidenceIndex& index, SyllableCode first, SyllableCode second) {
  return HasPair(index.compounds, first, second);
}

// The phrases that end in `last`.
inline std::span<const IndexedPhrase> PhrasesEndingIn(const EvidenceIndex& index,
                                                      SyllableCode last) {
  return std::span(index.phrases)
      .subspan(index.phrase_starts[last],
               index.phrase_starts[last + 1] - index.phrase_starts[last]);
}

}  // namespace vantole
