#include "check/dictionary_index.h"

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

// Whether `code`, whose rhyme index the loader has checked, is the code that the lookup gives
// its spelling `syllable`: it is when the spelling splits at the same initial, whose rhyme then
// is the table's own (the rhymes are in strict byte order), and not when its initial and rhyme
// would be read apart otherwise ("g" and "hi" read "gh" and "i").
bool IsCodeOfItsSpelling(SyllableCode code, TextView syllable) {
  return SplitInitial(syllable).initial_class == InitialClassOf(code);
}

}  // namespace

EvidenceIndex BuildEvidenceIndex(const Dictionary& dictionary, TextFrequencyIndex text) {
  std::vector<RawEntry> entries;
  std::vector<DictionaryCode> listed;
  // By code: the code that stands for it in the index, 0 for one that no entry holds. The two
  // placements of a tone (hòa, hoà) are one word: both codes become the first of them.
  std::vector<DictionaryCode> one_of(kSyllableCodes);
  std::size_t used = 0;
  const auto use = [&](SyllableCode code) {
    used += !one_of[code];
    one_of[code] = {code};
  };
  for (const EntryBlock& block : Blocks(dictionary.blocks)) {
    ForEachEntry(block, [&](const Entry& entry) {
      use(entry.head);
      const std::size_t begin = listed.size();
      for (int i = 0; i < entry.Count(); ++i) {
        listed.push_back({entry.Listed(i)});
        use(entry.Listed(i));
      }
      entries.push_back({entry.kind, entry.head, begin, listed.size()});
    });
  }
  EvidenceIndexBuilder builder;
  builder.ReserveSpellings(used);
  for (std::size_t code = 1; code < one_of.size(); ++code) {
    if (!one_of[code]) continue;
    const auto syllable_code = static_cast<SyllableCode>(code);
    Text syllable = DecodeSyllable(dictionary.rhymes, syllable_code);
    // Only the code that the lookup itself would give a spelling can be met in a text.
    if (!IsCodeOfItsSpelling(syllable_code, syllable)) continue;
    PlaceKeyIn(syllable);
    if (const DictionaryCode first = builder.CodeOf(syllable)) {
      one_of[code] = first;
    } else {
      builder.AddSpelling(syllable, {syllable_code});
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
