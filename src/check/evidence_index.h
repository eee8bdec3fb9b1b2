// What the checker asks of the dictionary and the reference text, held for quick answers: the
// compounds as pairs of syllable codes, the phrases by their last syllable, the text's counts,
// and every known spelling's facts in one table. Made whole by an EvidenceIndexBuilder, at once
// or when the first text is checked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
  std::span<const DictionaryCode> before;  // the syllables before `last`, in order
};

class EvidenceIndex {
 public:
  // An index whose tables `make` gives at its first Prepare: a program that loads the files and
  // checks no text, or none yet, does not pay for them.
  static EvidenceIndex MadeWhenNeeded(std::function<EvidenceIndex()> make);
  // Makes the tables now, if they were left until needed: every question below needs them made.
  // A TextChecker prepares the index it is given. Safe on several threads at once.
  void Prepare() const;

  // The facts of a lower-case syllable, with its tone placed as PlacementKey places it, by its
  // SpellingKeyOf; all 0 for a spelling that neither the dictionary nor the text knows. The
  // checker asks for each syllable it reads.
  SpellingFacts FactsOfKey(std::uint64_t key) const {
    const SpellingFacts common = FindSpellingKey(tables_.common, key);
    return IsKnown(common.codes) ? common : FindSpellingKey(tables_.joined, key);
  }
  // Both codes of such a syllable.
  SyllableCodes CodesOf(TextView syllable) const {
    return FactsOfKey(SpellingKeyOf(syllable)).codes;
  }
  // The dictionary's code of such a syllable from its own table, 0 when it lacks it.
  DictionaryCode DictionaryCodeOf(TextView syllable) const {
    return FindSpelling(tables_.spellings, syllable);
  }
  // The dictionary's spellings with their codes.
  const SpellingMap<DictionaryCode>& DictionarySpellings() const { return tables_.spellings; }

  bool HasCompound(DictionaryCode first, DictionaryCode second) const {
    return HasPair(tables_.compounds, first.value, second.value);
  }
  // The phrases that end in `last`.
  std::span<const IndexedPhrase> PhrasesEndingIn(DictionaryCode last) const {
    return std::span(tables_.phrases)
        .subspan(tables_.phrase_starts[last.value],
                 tables_.phrase_starts[last.value + 1] - tables_.phrase_starts[last.value]);
  }
  // How many two-syllable words `code` is part of: the dictionary's only hint at how common a
  // syllable is.
  std::uint16_t CompoundCount(DictionaryCode code) const {
    return tables_.compound_counts[code.value];
  }

  // The reference text's counts; empty without a companion file.
  const TextFrequencyIndex& ReferenceText() const { return tables_.text; }
  // How many of the text's commonest spellings the small table holds.
  std::size_t CommonSpellings() const { return tables_.common.size; }

 private:
  friend class EvidenceIndexBuilder;
  EvidenceIndex() = default;

  // Moved, never copied: the phrases are views of their own store.
  struct Tables {
    Tables() = default;
    Tables(Tables&&) = default;
    Tables& operator=(Tables&&) = default;

    PairSet compounds;                   // each two-syllable word's codes in order
    std::vector<IndexedPhrase> phrases;  // sorted by `last`
    // What the phrases' syllables before their last are views of: a run for each phrase.
    std::vector<DictionaryCode> phrase_codes;
    // By code: the first of the phrases that end in it, or in a later code; one more at the end.
    // Both sized by the builder, which an index made when needed has not met yet.
    std::vector<std::uint32_t> phrase_starts;
    std::vector<std::uint16_t> compound_counts;  // by code
    SpellingMap<DictionaryCode> spellings;       // the known codes by their lower-case spelling
    TextFrequencyIndex text;
    // The facts of every spelling that the dictionary or the text knows, found with one probe.
    SpellingMap<SpellingFacts> joined;
    // The same for the text's commonest spellings alone, in a table small enough to stay in the
    // cache: most syllables of any text are among them.
    SpellingMap<SpellingFacts> common;
  };
  // What makes the tables at the first Prepare; apart, so that the index moves.
  struct Pending {
    std::once_flag made;
    std::function<EvidenceIndex()> make;
  };

  // Written once, by the first Prepare of an index made when needed, before any question.
  mutable Tables tables_;
  std::unique_ptr<Pending> pending_;  // none for an index made at once
};

}  // namespace vantole
