#include "dict/lookup.h"

#include "console/console.h"
#include "dict/entry.h"
#include "dict/list_line.h"
#include "dict/listing.h"
#include "dict/syllable.h"

namespace vantole {

bool ListReverseCompounds(const Dictionary& dictionary, TextView word, SyllableCode code,
                          int column) {
  bool found = false;
  int working_column = column;
  ForEachPlace(dictionary.index.compound_lists, code, [&](EntryPlace place) {
    const Entry entry = EntryAt(Blocks(dictionary.blocks)[place.block], place);
    // The word's own entries were listed already.
    if (entry.head == code) return;
    for (int i = 0; i < entry.Count(); ++i) {
      if (entry.Listed(i) != code) continue;
      found = true;
      const Text item = CompoundItem(DecodeSyllable(dictionary.rhymes, entry.head), word);
      if (working_column == kListIndent) {
        // No list line is open yet: this compound opens one.
        WriteText(" - ");
        WriteText(item);
        working_column += static_cast<int>(item.size());
      } else {
        PlaceItem(item, working_column);
      }
    }
  });
  if (found || column != kListIndent) EndList();
  return found;
}

bool ListWord(Dictionary& dictionary, TextView form) {
  const SyllableCode code = EncodeSyllable(dictionary.rhymes, form);
  if (code == 0) return false;
  int column = kListIndent;
  const bool listed = ListEntries(dictionary, form, code, column);
  const bool reversed = ListReverseCompounds(dictionary, form, code, column);
  return listed || reversed;
}

}  // namespace vantole
