// What the dictionary holds of one form of a word: its own entries, and the compounds that end in
// it from other syllables' entries.
#pragma once

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// Prints the compounds whose second syllable is `code`, as other syllables' lists of compounds
// starting with them hold them, from every block in table order. They continue the list left open
// at `column` (3 when none is), and the list is ended. True when a compound was printed.
bool ListReverseCompounds(const Dictionary& dictionary, TextView word, SyllableCode code,
                          int column);

// Prints the form's entries, then the compounds that end in it; false when there was nothing to
// print.
bool ListWord(Dictionary& dictionary, TextView form);

}  // namespace vantole
