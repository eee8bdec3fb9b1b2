/*
 * Finds what the dictionary holds for a word and writes it as console lines. LookUpWord runs
 * ListForm for the word and for its tone twin, and ListForm runs ListWord for each spelling of the
 * form. ListWord lists the entries under the spelling's own code, then the compounds found under
 * other syllables. Those two steps share one list line through `column`, so the second must follow
 * the first and end the list.
 */
#include "dict/lookup.h"

#include "dict/list_line.h"
#include "dict/listing.h"
#include "dict/spelling_entries.h"
#include "dict/syllable.h"
#include "text/display_literal.h"
#include "text/tone_placement.h"
#include "text/tone_swap.h"

namespace vantole {

bool ListReverseCompounds(const Dictionary& dictionary, TextView word, SyllableCode code,
                          int column, ConsoleLine& lines) {
  const SyllableLetters second{TextView(), word};
  bool found = false;
  int working_column = column;
  ForEachReverseCompound(dictionary, code, [&](SyllableCode head_code) {
    found = true;
    const SyllableLetters head = DecodeSyllableLetters(dictionary.rhymes, head_code);
    // kListIndent doubles as the mark for no open list. A compound is at least 3 long, so the
    // column never comes back to it.
    if (working_column == kListIndent) {
      // No list line is open yet: this compound opens one.
      lines.Write(" - ");
      WriteCompound(lines, head, second);
      working_column += CompoundLength(head, second);
    } else {
      PlaceCompound(lines, head, second, working_column);
    }
  });
  // A list that ListEntries left open has to be ended even when no compound was added to it.
  if (found || column != kListIndent) EndList(lines);
  return found;
}

bool ListWord(const Dictionary& dictionary, TextView form, ConsoleLine& lines) {
  const SyllableCode code = EncodeSyllable(dictionary.rhymes, form);
  if (code == 0) return false;
  int column = kListIndent;
  const bool listed = ListEntries(dictionary, form, code, column, lines);
  const bool reversed = ListReverseCompounds(dictionary, form, code, column, lines);
  return listed || reversed;
}

LookedUpSpellings::LookedUpSpellings(TextView form, bool both_placements) : spellings{form} {
  if (both_placements && PlaceTone(form, TonePlacement::kOld, other)) {
    // For hỏa the old placement gives the same letters back, so the new one, hoả, is taken; for
    // hoả the first call already differs.
    if (other == form) PlaceTone(form, TonePlacement::kNew, other);
    spellings[1] = other;
    count = 2;
  }
}

void ListForm(const Dictionary& dictionary, TextView form, bool both_placements,
              ConsoleLine& lines) {
  lines.EndLine();
  bool found = false;
  for (const TextView spelling : LookedUpSpellings(form, both_placements)) {
    // Not short-circuited: the second spelling is listed even when the first had entries, and the
    // message appears only when both had none.
    found |= ListWord(dictionary, spelling, lines);
  }
  if (!found) {
    lines.Write(" ***** Không có chữ \""_dc);
    lines.Write(form);
    lines.Write("\" *****");
    lines.EndLine();
  }
}

void LookUpWord(const Dictionary& dictionary, TextView word, bool both_placements,
                ConsoleLine& lines) {
  if (!CarriesHoiOrNga(word)) {
    lines.Write(" **** Chữ không có dấu hỏi/ngã! ****"_dc);
    lines.EndLine();
    return;
  }
  ListForm(dictionary, word, both_placements, lines);
  ListForm(dictionary, SwapTone(word), both_placements, lines);
}

}  // namespace vantole
