// The word lookup: a word and its twin with the other tone mark, each with everything the
// dictionary holds of it.
#pragma once

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// Prints the compounds whose second syllable is `code`, as other syllables' lists of compounds
// starting with them hold them, from every block. They continue the list left open at `column`
// (3 when none is), and the list is ended. True when a compound was printed.
bool ListReverseCompounds(const BlockTable& blocks, const RhymeTable& rhymes, TextView word,
                          SyllableCode code, int column);

// What Enter does: from window row 4 on, the word's entries and compounds, then its twin's, or
// the message for a word without a hỏi or ngã vowel. Leaves the cursor on a fresh line. With
// `both_placements`, a word whose tone the two rules place apart (hỏa, hoả) lists the entries
// of both spellings together.
void LookUpWord(Dictionary& dictionary, TextView word, bool both_placements = false);

}  // namespace vantole
