/*
 * Builds the checker's lookup tables in two separate stages. Dictionary entries are first gathered
 * raw by AddEntry, then FinishIndex turns the gathered pairs into a set with counts and groups the
 * phrases by last syllable. JoinSpellings reads only the spelling table and the text counts, so it
 * has to run once both are filled.
 */
#include "check/evidence_index.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "text/tone_swap.h"

namespace vantole {

void AddEntry(EvidenceIndex& index, EntryKind kind, SyllableCode head,
              std::span<const SyllableCode> listed) {
  for (const SyllableCode code : listed) {
    if (kind == EntryKind::kHeadFirst) index.added_compounds.push_back(PairOf(head, code));
    if (kind == EntryKind::kHeadLast) index.added_compounds.push_back(PairOf(code, head));
  }
  if (kind == EntryKind::kPhrase) {
    index.phrases.push_back({head, std::vector<SyllableCode>(listed.begin(), listed.end())});
  }
}

void FinishIndex(EvidenceIndex& index) {
  // Duplicates are still in this count, so it is an upper bound for the set.
  index.compounds = PairSetFor(index.added_compounds.size());
  for (const std::uint32_t pair : index.added_compounds) {
    const auto first = static_cast<SyllableCode>(pair >> 16);
    const auto second = static_cast<SyllableCode>(pair & 0xFFFF);
    // A word gathered twice, say from the entries of both its syllables, must raise the counts
    // once only.
    if (HasPair(index.compounds, first, second)) continue;
    AddPair(index.compounds, first, second);
    ++index.compound_counts[first];
    ++index.compound_counts[second];
  }
  index.added_compounds = {};
  // Stable, so phrases with the same last syllable stay in the order they were added.
  std::stable_sort(index.phrases.begin(), index.phrases.end(),
                   [](const IndexedPhrase& a, const IndexedPhrase& b) { return a.last < b.last; });
  index.phrase_starts.assign(index.phrase_starts.size(), 0);
  // Counted one place up so that the running sum gives starts. With two phrases ending in 5 and
  // one in 7, the sums are 0 at 5, 2 at 6 and 7, and 3 at 8: code 7 owns the range from 2 to 3.
  for (const IndexedPhrase& phrase : index.phrases) ++index.phrase_starts[phrase.last + 1];
  for (std::size_t code = 1; code < index.phrase_starts.size(); ++code) {
    index.phrase_starts[code] += index.phrase_starts[code - 1];
  }
}

void JoinSpellings(EvidenceIndex& index) {
  index.joined = {};
  index.common = {};
  ReserveSpellings(index.joined, index.spellings.size + index.text.syllables.size);
  const auto add = [&](TextView spelling) {
    // Facts are taken from both tables whichever loop meets the spelling first, so skipping a
    // repeat loses nothing.
    if (IsKnown(FindSpelling(index.joined, spelling).codes)) return;
    AddSpelling(index.joined, spelling,
                {{FindSpelling(index.spellings, spelling), TextIndexOf(index.text, spelling)}, {}});
  };
  for (const SpellingSlot& slot : index.spellings.slots) {
    if (slot.key != 0) add(SpellingOfKey(slot.key));
  }
  std::vector<std::pair<std::uint32_t, Text>> counted;
  for (const SpellingSlot& slot : index.text.syllables.slots) {
    if (slot.key == 0) continue;
    Text spelling = SpellingOfKey(slot.key);
    add(spelling);
    counted.emplace_back(TextCount(index.text, slot.value), std::move(spelling));
  }
  // Twins wait for a pass of their own, as a twin may be added after its partner. Nothing is
  // inserted here, so the slots being walked stay in place.
  for (SpellingSlotOf<SpellingFacts>& slot : index.joined.slots) {
    if (slot.key == 0) continue;
    const Text spelling = SpellingOfKey(slot.key);
    if (CarriesHoiOrNga(spelling))
      slot.value.twin = FindSpelling(index.joined, SwapTone(spelling)).codes;
  }
  const std::size_t common = std::min(kCommonSpellings, counted.size());
  // Only the front is sorted; equal counts are ordered by spelling, which makes the choice
  // repeatable.
  std::partial_sort(counted.begin(), counted.begin() + static_cast<std::ptrdiff_t>(common),
                    counted.end(), std::greater<>());
  ReserveSpellings(index.common, common);
  for (std::size_t i = 0; i < common; ++i) {
    // Copied after the twins are filled in, so a hit in the small table answers just as the large
    // one would.
    AddSpelling(index.common, counted[i].second, FindSpelling(index.joined, counted[i].second));
  }
}

SyllableCode CodeOf(const EvidenceIndex& index, TextView syllable) {
  return FindSpelling(index.spellings, syllable);
}

}  // namespace vantole
