// The compounds and phrases of the dictionary that a spelling makes with the syllables around it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "check/evidence_index.h"
#include "check/phrase_window.h"
#include "text/text.h"

namespace vantole {

// The compounds and phrases that a spelling makes here, found by code alone: their text is made
// only for a finding (ShownWordsOf).
struct NearbyWords {
  bool before = false;  // a compound with window[at - 1]
  bool after = false;   // a compound with window[at + 1]
  // Of each phrase that ends here, in the dictionary's order, how many syllables come before it.
  std::vector<std::size_t> phrases;

  bool Any() const { return before || after || !phrases.empty(); }
  // Whether the first word shown has two syllables: a compound, not a longer phrase.
  bool FirstIsCompound() const { return before || after || phrases.front() == 1; }
};

// Finds into the empty `words` those that a spelling with `code`, standing at window[at], makes
// here: in place, as a judgement keeps them, since a copy of them on every judgement costs.
// For a twin, a compound with a neighbour that forms a word with its other neighbour is no
// evidence: in "bộ sửa hộp thoại", "hộp" belongs to "hộp thoại", not to "sữa".
void FindNearbyWords(std::span<const WindowSyllable> window, std::size_t at, DictionaryCode code,
                     bool twin, const EvidenceIndex& index, NearbyWords& words);

// The words as shown, lower case, with `form` at window[at]: the compounds first.
std::vector<Text> ShownWordsOf(const NearbyWords& words, std::span<const WindowSyllable> window,
                               std::size_t at, TextView form);

}  // namespace vantole
