#include "check/dictionary_index.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "check/evidence_index_builder.h"
#include "dict/entry.h"
#include "dict/syllable.h"
#include "text/tone_placement.h"

namespace vantole {

namespace {

// An entry as the blocks give it; its listed codes are a run of one array for all entries.
struct RawEntry {
  EntryKind kind;
  SyllableCode head;
  std::size_t listed_begin;
  std::size_t listed_end;
};

}  // namespace

EvidenceIndex BuildEvidenceIndex(const Dictionary& dictionary, TextFrequencyIndex text) {
  std::vector<RawEntry> entries;
  std::vector<DictionaryCode> listed;
  std::vector<bool> used(kSyllableCodes);
  for (const EntryBlock& block : Blocks(dictionary.blocks)) {
    ForEachEntry(block, [&](const Entry& entry) {
      used[entry.head] = true;
      const std::size_t begin = listed.size();
      for (int i = 0; i < entry.Count(); ++i) {
        listed.push_back({entry.Listed(i)});
        used[entry.Listed(i)] = true;
      }
      entries.push_back({entry.kind, entry.head, begin, listed.size()});
    });
  }
  // The two placements of a tone (hòa, hoà) are one word: both codes become the first of them.
  std::vector<DictionaryCode> one_of(kSyllableCodes);
  EvidenceIndexBuilder builder;
  builder.ReserveSpellings(static_cast<std::size_t>(std::count(used.begin(), used.end(), true)));
  for (std::size_t code = 1; code < used.size(); ++code) {
    const auto syllable_code = static_cast<SyllableCode>(code);
    one_of[code] = {syllable_code};
    if (!used[code]) continue;
    const Text syllable = DecodeSyllable(dictionary.rhymes, syllable_code);
    // Only the code that the lookup itself would give a spelling can be met in a text.
    if (EncodeSyllable(dictionary.rhymes, syllable) != syllable_code) continue;
    const Text key = PlacementKey(syllable);
    if (const DictionaryCode first = builder.CodeOf(key)) {
      one_of[code] = first;
    } else {
      builder.AddSpelling(key, {syllable_code});
    }
  }
  for (DictionaryCode& code : listed) code = one_of[code.value];
  for (const RawEntry& raw : entries) {
    builder.AddEntry(
        raw.kind, one_of[raw.head],
        std::span(listed).subspan(raw.listed_begin, raw.listed_end - raw.listed_begin));
  }
  return std::move(builder).Build(std::move(text));
}

}  // namespace vantole
