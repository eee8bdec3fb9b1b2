#include "dict/lookup.h"

#include "console/adapter.h"
#include "console/console.h"
#include "dict/entry.h"
#include "dict/list_line.h"
#include "dict/listing.h"
#include "dict/syllable.h"
#include "text/display_literal.h"
#include "text/tone_swap.h"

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

void LookUpWord(Dictionary& dictionary, TextView word) {
  Text twin;
  if (!SwapTone(word, twin)) {
    Beep(400);
    MoveCursor(1, 4);
    WriteText(" **** Chữ không có dấu hỏi/ngã! ****"_dc);
    WriteLine();
    return;
  }
  MoveCursor(1, 3);
  for (const TextView form : {word, TextView(twin)}) {
    WriteLine();
    const SyllableCode code = EncodeSyllable(dictionary.rhymes, form);
    bool listed = false;
    bool reversed = false;
    if (code != 0) {
      int column = kListIndent;
      listed = ListEntries(dictionary, form, code, column);
      reversed = ListReverseCompounds(dictionary, form, code, column);
    }
    if (!listed && !reversed) {
      WriteText(" ***** Không có chữ \""_dc);
      WriteText(form);
      WriteText("\" *****");
      WriteLine();
    }
  }
}

}  // namespace vantole
