#include "check/dictionary_index.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "check/evidence_index_builder.h"
#include "dict/data_file_format.h"
#include "dict/entry.h"
#include "dict/syllable.h"
#include "text/tone_placement.h"

namespace vantole {

namespace {

// Whether `code`, whose rhyme index the loader has checked, is the code that the lookup gives
// its spelling `syllable`: it is when the spelling splits at the same initial, whose rhyme then
// is the table's own (the rhymes are in strict byte order), and not when its initial and rhyme
// would be read apart otherwise ("g" and "hi" read "gh" and "i").
bool IsCodeOfItsSpelling(SyllableCode code, TextView syllable) {
  return SplitInitial(syllable).initial_class == InitialClassOf(code);
}

}  // namespace

EvidenceIndex BuildEvidenceIndex(const Dictionary& dictionary, TextFrequencyIndex text) {
  // By code: the code that stands for it in the index, 0 for one that no entry holds. The two
  // placements of a tone (hòa, hoà) are one word: both codes become the first of them.
  std::vector<DictionaryCode> one_of(kSyllableCodes);
  std::size_t used = 0;
  const auto use = [&](SyllableCode code) {
    used += !one_of[code];
    one_of[code] = {code};
  };
  // Two walks over the blocks, which cost less than keeping the entries between them: the
  // first finds the codes in use, the second gives the entries as the index codes them.
  const std::span<const EntryBlock> blocks = Blocks(dictionary.blocks);
  for (const EntryBlock& block : blocks) {
    ForEachEntry(block, [&](const Entry& entry) {
      use(entry.head);
      for (int i = 0; i < entry.Count(); ++i) use(entry.Listed(i));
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
  std::array<DictionaryCode, kMaxListedCount> listed;
  for (const EntryBlock& block : blocks) {
    ForEachEntry(block, [&](const Entry& entry) {
      const auto count = static_cast<std::size_t>(entry.Count());
      for (std::size_t i = 0; i < count; ++i) listed[i] = one_of[entry.Listed(static_cast<int>(i))];
      builder.AddEntry(entry.kind, one_of[entry.head], std::span(listed).first(count));
    });
  }
  return std::move(builder).Build(std::move(text));
}

}  // namespace vantole
