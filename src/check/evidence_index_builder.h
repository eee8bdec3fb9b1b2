// The one way to an EvidenceIndex: the dictionary's spellings and entries, then the reference
// text, from which the index is made whole.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "check/evidence_index.h"
#include "dict/entry.h"
#include "text/text.h"

namespace vantole {

class EvidenceIndexBuilder {
 public:
  // Makes room for `count` spellings at once.
  void ReserveSpellings(std::size_t count) {
    vantole::ReserveSpellings(index_.tables_.spellings, count);
  }
  // Gives a lower-case spelling (its tone placed as PlacementKey places it) its dictionary code.
  void AddSpelling(TextView spelling, DictionaryCode code);
  // The code given to `spelling`, 0 for none yet.
  DictionaryCode CodeOf(TextView spelling) const { return index_.DictionaryCodeOf(spelling); }
  // Records one dictionary entry, its codes as AddSpelling gave them.
  void AddEntry(EntryKind kind, DictionaryCode head, std::span<const DictionaryCode> listed);
  // The index of what was added, with the reference text's counts `text` (empty without a
  // companion file).
  EvidenceIndex Build(TextFrequencyIndex text = {}) &&;

 private:
  // A phrase as AddEntry gives it: its syllables before the last are a run of the index's
  // phrase codes.
  struct PhraseRun {
    DictionaryCode last;
    std::size_t begin;
    std::size_t size;
  };

  EvidenceIndex index_;
  std::vector<std::uint32_t> compounds_;  // as AddEntry gives them, as PairOf makes them
  std::vector<PhraseRun> phrases_;
};

}  // namespace vantole
