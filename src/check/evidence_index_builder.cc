#include "check/evidence_index_builder.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "text/tone_swap.h"

namespace vantole {

namespace {

// How many spellings the index's small table of the commonest holds.
constexpr std::size_t kCommonSpellings = 2048;

// The key of the spelling of `key` with every hỏi vowel turned ngã and every ngã vowel hỏi, as
// SwapTone turns them; 0 when it carries neither, and so has no twin.
std::uint64_t TwinKey(std::uint64_t key) {
  std::uint64_t twin = 0;
  bool marked = false;
  // Up to the padding, which is the zero bytes above the spelling's last.
  for (int shift = 0; shift < 64 && key >> shift != 0; shift += 8) {
    const auto code = static_cast<Code>(key >> shift);
    marked |= HasHoiOrNga(code);
    twin |= std::uint64_t{static_cast<Code>(kToneSwapCodes.twin[code])} << shift;
  }
  return marked ? twin : 0;
}

// Every spelling that `spellings` or `text` knows, with its codes and its twin's.
SpellingMap<SpellingFacts> JoinSpellings(const SpellingMap<DictionaryCode>& spellings,
                                         const TextFrequencyIndex& text) {
  const StoredNumbers<std::uint64_t>& syllables = text.tables.syllables;
  // The dictionary's codes of the text's syllables, and so how many of its spellings the text
  // lacks: the table is made its final size at once.
  std::vector<DictionaryCode> in_dictionary(syllables.size());
  std::size_t in_both = 0;
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    in_dictionary[i] = FindSpellingKey(spellings, syllables[i]);
    in_both += static_cast<bool>(in_dictionary[i]);
  }
  SpellingMap<SpellingFacts> joined;
  ReserveSpellings(joined, syllables.size() + spellings.size - in_both);
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    AddSpellingKey(joined, syllables[i],
                   {{in_dictionary[i], {static_cast<std::uint16_t>(i + 1)}}, {}});
  }
  for (const SpellingSlotOf<DictionaryCode>& slot : spellings.slots) {
    if (slot.key != 0 && !IsKnown(FindSpellingKey(joined, slot.key).codes)) {
      AddSpellingKey(joined, slot.key, {{slot.value, {}}, {}});
    }
  }
  for (SpellingSlotOf<SpellingFacts>& slot : joined.slots) {
    if (slot.key == 0) continue;
    if (const std::uint64_t twin = TwinKey(slot.key)) {
      slot.value.twin = FindSpellingKey(joined, twin).codes;
    }
  }
  return joined;
}

// The facts of the text's commonest spellings, from `joined`.
SpellingMap<SpellingFacts> CommonSpellings(const SpellingMap<SpellingFacts>& joined,
                                           const TextFrequencyIndex& text) {
  const StoredNumbers<std::uint64_t>& syllables = text.tables.syllables;
  std::vector<std::pair<std::uint32_t, std::uint64_t>> counted(syllables.size());
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    counted[i] = {text.tables.counts[i], syllables[i]};
  }
  const std::size_t common = std::min(kCommonSpellings, counted.size());
  std::nth_element(counted.begin(), counted.begin() + static_cast<std::ptrdiff_t>(common),
                   counted.end(), std::greater<>());
  SpellingMap<SpellingFacts> table;
  ReserveSpellings(table, common);
  for (std::size_t i = 0; i < common; ++i) {
    AddSpellingKey(table, counted[i].second, FindSpellingKey(joined, counted[i].second));
  }
  return table;
}

}  // namespace

void EvidenceIndexBuilder::AddSpelling(TextView spelling, DictionaryCode code) {
  vantole::AddSpelling(index_.tables_.spellings, spelling, code);
}

void EvidenceIndexBuilder::AddEntry(EntryKind kind, DictionaryCode head,
                                    std::span<const DictionaryCode> listed) {
  for (const DictionaryCode code : listed) {
    if (kind == EntryKind::kHeadFirst) compounds_.push_back(PairOf(head.value, code.value));
    if (kind == EntryKind::kHeadLast) compounds_.push_back(PairOf(code.value, head.value));
  }
  if (kind == EntryKind::kPhrase) {
    std::vector<DictionaryCode>& codes = index_.tables_.phrase_codes;
    phrases_.push_back({head, codes.size(), listed.size()});
    codes.insert(codes.end(), listed.begin(), listed.end());
  }
}

EvidenceIndex EvidenceIndexBuilder::Build(TextFrequencyIndex text) && {
  EvidenceIndex::Tables& index = index_.tables_;
  index.compounds = PairSetFor(compounds_.size());
  index.compound_counts.assign(kSyllableCodes, 0);
  index.phrase_starts.assign(kSyllableCodes + 1, 0);
  for (const std::uint32_t pair : compounds_) {
    const auto first = static_cast<SyllableCode>(pair >> 16);
    const auto second = static_cast<SyllableCode>(pair & 0xFFFF);
    if (HasPair(index.compounds, first, second)) continue;
    AddPair(index.compounds, first, second);
    ++index.compound_counts[first];
    ++index.compound_counts[second];
  }
  std::stable_sort(phrases_.begin(), phrases_.end(),
                   [](const PhraseRun& a, const PhraseRun& b) { return a.last < b.last; });
  index.phrases.reserve(phrases_.size());
  for (const PhraseRun& phrase : phrases_) {
    index.phrases.push_back(
        {phrase.last, std::span(index.phrase_codes).subspan(phrase.begin, phrase.size)});
  }
  for (const IndexedPhrase& phrase : index.phrases) ++index.phrase_starts[phrase.last.value + 1];
  for (std::size_t code = 1; code < index.phrase_starts.size(); ++code) {
    index.phrase_starts[code] += index.phrase_starts[code - 1];
  }
  index.text = std::move(text);
  index.joined = JoinSpellings(index.spellings, index.text);
  index.common = CommonSpellings(index.joined, index.text);
  return std::move(index_);
}

}  // namespace vantole
