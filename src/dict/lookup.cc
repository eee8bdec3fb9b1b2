#include "dict/lookup.h"

#include "dict/entry.h"
#include "dict/list_line.h"
#include "dict/listing.h"
#include "dict/syllable.h"
#include "text/display_literal.h"
#include "text/tone_placement.h"
#include "text/tone_swap.h"

namespace vantole {

bool ListReverseCompounds(const Dictionary& dictionary, TextView word, SyllableCode code,
                          int column, ResultLines& lines) {
  bool found = false;
  int working_column = column;
  ForEachPlace(dictionary.index.compound_lists, code, [&](EntryPlace place) {
    const Entry entry = EntryAt(Blocks(dictionary.blocks)[place.block], place);
    // The word's own entries were listed already.
    if (entry.head == code) return;
    for (int i = 0; i < entry.Count(); ++i) {
      if (entry.Listed(i) != code) continue;
      found = true;
      const Text head = DecodeSyllable(dictionary.rhymes, entry.head);
      if (working_column == kListIndent) {
        // No list line is open yet: this compound opens one.
        lines.Write(" - ");
        WriteCompound(lines, head, word);
        working_column += CompoundLength(head, word);
      } else {
        PlaceCompound(lines, head, word, working_column);
      }
    }
  });
  if (found || column != kListIndent) EndList(lines);
  return found;
}

bool ListWord(Dictionary& dictionary, TextView form, ResultLines& lines) {
  const SyllableCode code = EncodeSyllable(dictionary.rhymes, form);
  if (code == 0) return false;
  int column = kListIndent;
  const bool listed = ListEntries(dictionary, form, code, column, lines);
  const bool reversed = ListReverseCompounds(dictionary, form, code, column, lines);
  return listed || reversed;
}

std::vector<Text> LookedUpSpellings(TextView form, bool both_placements) {
  std::vector<Text> spellings{Text(form)};
  Text old_rule, new_rule;
  if (both_placements && PlaceTone(form, TonePlacement::kOld, old_rule)) {
    PlaceTone(form, TonePlacement::kNew, new_rule);
    spellings.push_back(old_rule == form ? new_rule : old_rule);
  }
  return spellings;
}

void ListForm(Dictionary& dictionary, TextView form, bool both_placements, ResultLines& lines) {
  lines.EndLine();
  bool found = false;
  for (const Text& spelling : LookedUpSpellings(form, both_placements)) {
    found |= ListWord(dictionary, spelling, lines);
  }
  if (!found) {
    lines.Write(" ***** Không có chữ \""_dc);
    lines.Write(form);
    lines.Write("\" *****");
    lines.EndLine();
  }
}

ResultLines LookUpWord(Dictionary& dictionary, TextView word, bool both_placements) {
  ResultLines lines;
  if (!CarriesHoiOrNga(word)) {
    lines.Write(" **** Chữ không có dấu hỏi/ngã! ****"_dc);
    lines.EndLine();
    return lines;
  }
  ListForm(dictionary, word, both_placements, lines);
  ListForm(dictionary, SwapTone(word), both_placements, lines);
  return lines;
}

}  // namespace vantole
