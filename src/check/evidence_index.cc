#include "check/evidence_index.h"

#include <algorithm>

namespace vantole {

namespace {

std::uint32_t PairOf(SyllableCode first, SyllableCode second) {
  return std::uint32_t{first} << 16 | second;
}

}  // namespace

void AddEntry(EvidenceIndex& index, EntryKind kind, SyllableCode head,
              std::span<const SyllableCode> listed) {
  index.known.set(head);
  for (const SyllableCode code : listed) {
    if (kind == EntryKind::kHeadFirst) index.compounds.push_back(PairOf(head, code));
    if (kind == EntryKind::kHeadLast) index.compounds.push_back(PairOf(code, head));
    index.known.set(code);
  }
  if (kind == EntryKind::kPhrase) {
    index.phrases.push_back({head, std::vector<SyllableCode>(listed.begin(), listed.end())});
  }
}

void FinishIndex(EvidenceIndex& index) {
  std::sort(index.compounds.begin(), index.compounds.end());
  index.compounds.erase(std::unique(index.compounds.begin(), index.compounds.end()),
                        index.compounds.end());
  for (const std::uint32_t pair : index.compounds) {
    ++index.compound_counts[pair >> 16];
    ++index.compound_counts[pair & 0xFFFF];
  }
  std::stable_sort(index.phrases.begin(), index.phrases.end(),
                   [](const IndexedPhrase& a, const IndexedPhrase& b) { return a.last < b.last; });
}

void JoinSpellings(EvidenceIndex& index) {
  index.joined = {};
  index.codes.clear();
  ReserveSpellings(index.joined, index.spellings.size + index.text.syllables.size);
  const auto add = [&](TextView spelling) {
    if (FindSpelling(index.joined, spelling) != 0 || index.codes.size() >= 65535) return;
    index.codes.push_back(
        {FindSpelling(index.spellings, spelling), TextIndexOf(index.text, spelling)});
    AddSpelling(index.joined, spelling, static_cast<SyllableCode>(index.codes.size()));
  };
  for (const SpellingSlot& slot : index.spellings.slots) {
    if (slot.key != 0) add(SpellingOfKey(slot.key));
  }
  for (const SpellingSlot& slot : index.text.syllables.slots) {
    if (slot.key != 0) add(SpellingOfKey(slot.key));
  }
}

SyllableCode CodeOf(const EvidenceIndex& index, TextView syllable) {
  return FindSpelling(index.spellings, syllable);
}

bool HasCompound(const EvidenceIndex& index, SyllableCode first, SyllableCode second) {
  return std::binary_search(index.compounds.begin(), index.compounds.end(), PairOf(first, second));
}

std::span<const IndexedPhrase> PhrasesEndingIn(const EvidenceIndex& index, SyllableCode last) {
  const auto [begin, end] = std::equal_range(
      index.phrases.begin(), index.phrases.end(), IndexedPhrase{last, {}},
      [](const IndexedPhrase& a, const IndexedPhrase& b) { return a.last < b.last; });
  return {begin, end};
}

}  // namespace vantole
