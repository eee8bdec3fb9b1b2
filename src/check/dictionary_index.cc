#include "check/dictionary_index.h"

#include <vector>

#include "dict/entry.h"
#include "dict/syllable.h"

namespace vantole {

EvidenceIndex BuildEvidenceIndex(const Dictionary& dictionary) {
  EvidenceIndex index;
  std::vector<SyllableCode> listed;
  for (const EntryBlock& block : Blocks(dictionary.blocks)) {
    ForEachEntry(block, [&](const Entry& entry) {
      listed.clear();
      for (int i = 0; i < entry.Count(); ++i) listed.push_back(entry.Listed(i));
      AddEntry(index, entry.kind, entry.head, listed);
    });
  }
  FinishIndex(index);
  for (std::size_t code = 1; code < index.known.size(); ++code) {
    if (!index.known[code]) continue;
    const auto syllable_code = static_cast<SyllableCode>(code);
    const Text syllable = DecodeSyllable(dictionary.rhymes, syllable_code);
    // Only the code that the lookup itself would give a spelling can be met in a text.
    if (EncodeSyllable(dictionary.rhymes, syllable) == syllable_code) {
      AddSpelling(index.spellings, syllable, syllable_code);
    }
  }
  return index;
}

}  // namespace vantole
