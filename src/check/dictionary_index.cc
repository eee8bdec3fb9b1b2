#include "check/dictionary_index.h"

#include <vector>

#include "dict/entry.h"
#include "dict/syllable.h"
#include "text/tone_placement.h"

namespace vantole {

namespace {

struct RawEntry {
  EntryKind kind;
  SyllableCode head;
  std::vector<SyllableCode> listed;
};

}  // namespace

EvidenceIndex BuildEvidenceIndex(const Dictionary& dictionary) {
  std::vector<RawEntry> entries;
  std::vector<bool> used(65536);
  for (const EntryBlock& block : Blocks(dictionary.blocks)) {
    ForEachEntry(block, [&](const Entry& entry) {
      RawEntry& raw = entries.emplace_back(RawEntry{entry.kind, entry.head, {}});
      used[entry.head] = true;
      for (int i = 0; i < entry.Count(); ++i) {
        raw.listed.push_back(entry.Listed(i));
        used[entry.Listed(i)] = true;
      }
    });
  }
  // The two placements of a tone (hòa, hoà) are one word: both codes become the first of them.
  std::vector<SyllableCode> one_of(65536);
  EvidenceIndex index;
  for (std::size_t code = 1; code < used.size(); ++code) {
    const auto syllable_code = static_cast<SyllableCode>(code);
    one_of[code] = syllable_code;
    if (!used[code]) continue;
    const Text syllable = DecodeSyllable(dictionary.rhymes, syllable_code);
    // Only the code that the lookup itself would give a spelling can be met in a text.
    if (EncodeSyllable(dictionary.rhymes, syllable) != syllable_code) continue;
    const Text key = PlacementKey(syllable);
    if (const SyllableCode first = FindSpelling(index.spellings, key)) {
      one_of[code] = first;
    } else {
      AddSpelling(index.spellings, key, syllable_code);
    }
  }
  for (RawEntry& raw : entries) {
    for (SyllableCode& code : raw.listed) code = one_of[code];
    AddEntry(index, raw.kind, one_of[raw.head], raw.listed);
  }
  FinishIndex(index);
  JoinSpellings(index);
  return index;
}

}  // namespace vantole
