/*
 * Lists a word and then its tone-swapped twin. LookUpWord turns each spelling into a syllable
 * code, has ListEntries print what stands under that code, and then ListReverseCompounds scans
 * every block for other heads that list the code. The column passes from the first step to the
 * second, so the order of the two calls matters.
 */
#include "dict/lookup.h"

#include <vector>

#include "console/adapter.h"
#include "console/console.h"
#include "dict/entry.h"
#include "dict/list_line.h"
#include "dict/listing.h"
#include "dict/syllable.h"
#include "text/display_literal.h"
#include "text/tone_placement.h"
#include "text/tone_swap.h"

namespace vantole {

bool ListReverseCompounds(const BlockTable& blocks, const RhymeTable& rhymes, TextView word,
                          SyllableCode code, int column) {
  bool found = false;
  int working_column = column;
  for (const EntryBlock& block : Blocks(blocks)) {
    ForEachEntry(block, [&](const Entry& entry) {
      // The word's own entries were listed already.
      if (entry.head == code || entry.kind != EntryKind::kHeadFirst) return;
      for (int i = 0; i < entry.Count(); ++i) {
        if (entry.Listed(i) != code) continue;
        found = true;
        const Text item = CompoundItem(DecodeSyllable(rhymes, entry.head), word);
        if (working_column == kListIndent) {
          // No list line is open yet: this compound opens one.
          WriteText(" - ");
          WriteText(item);
          // The item's bytes count as columns: after the three of the opening dash, a 7-byte item
          // moves the column from 3 to 10.
          working_column += static_cast<int>(item.size());
        } else {
          PlaceItem(item, working_column);
        }
      }
    });
  }
  // A line the caller left open is ended even when nothing was found here; with neither, there is
  // no line to end.
  if (found || column != kListIndent) EndList();
  return found;
}

void LookUpWord(Dictionary& dictionary, TextView word, bool both_placements) {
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
    std::vector<Text> spellings{Text(form)};
    Text old_rule, new_rule;
    if (both_placements && PlaceTone(form, TonePlacement::kOld, old_rule)) {
      PlaceTone(form, TonePlacement::kNew, new_rule);
      // Adds only the spelling that differs from the form: hỏa is its own old-rule spelling, so
      // hoả joins it.
      spellings.push_back(old_rule == form ? new_rule : old_rule);
    }
    bool found = false;
    for (const Text& spelling : spellings) {
      const SyllableCode code = EncodeSyllable(dictionary.rhymes, spelling);
      // Code 0 stands for a rhyme outside the table, not for a syllable to search for.
      if (code == 0) continue;
      int column = kListIndent;
      found |= ListEntries(dictionary.blocks, dictionary.rhymes, spelling, code, column);
      found |= ListReverseCompounds(dictionary.blocks, dictionary.rhymes, spelling, code, column);
    }
    if (!found) {
      WriteText(" ***** Không có chữ \""_dc);
      WriteText(form);
      WriteText("\" *****");
      WriteLine();
    }
  }
}

}  // namespace vantole
