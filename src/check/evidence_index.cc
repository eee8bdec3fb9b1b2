#include "check/evidence_index.h"

#include <algorithm>
#include <functional>
#include <utility>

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
  index.common = {};
  ReserveSpellings(index.joined, index.spellings.size + index.text.syllables.size);
  const auto add = [&](TextView spelling) {
    if (IsKnown(FindSpelling(index.joined, spelling))) return;
    AddSpelling(index.joined, spelling,
                {FindSpelling(index.spellings, spelling), TextIndexOf(index.text, spelling)});
  };
  for (const SpellingSlot& slot : index.spellings.slots) {
    if (slot.key != 0) add(SpellingOfKey(slot.key));
  }
  std::vector<std::pair<std::uint32_t, Text>> counted;
  for (const SpellingSlot& slot : index.text.syllables.slots) {
    if (slot.key == 0) continue;
    add(SpellingOfKey(slot.key));
    counted.emplace_back(TextCount(index.text, slot.value), SpellingOfKey(slot.key));
  }
  const std::size_t common = std::min(kCommonSpellings, counted.size());
  std::partial_sort(counted.begin(), counted.begin() + static_cast<std::ptrdiff_t>(common),
                    counted.end(), std::greater<>());
  ReserveSpellings(index.common, common);
  for (std::size_t i = 0; i < common; ++i) {
    AddSpelling(index.common, counted[i].second, FindSpelling(index.joined, counted[i].second));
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
