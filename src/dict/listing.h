// The entry listing: every entry headed by one syllable's code, written as it is found.
#pragma once

#include "dict/console_line.h"
#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// Writes the phrases, glosses and compounds headed by `code` (not 0), for the word that the code
// was made from (not empty), from the blocks keyed by the word's first letter and from the last
// block. A list of compounds ending in the word is left open, its column in `column`, for the
// reverse search to continue; `column` is otherwise left as passed. True when an entry headed by
// the code was met.
bool ListEntries(const Dictionary& dictionary, TextView word, SyllableCode code, int& column,
                 ConsoleLine& lines);

}  // namespace vantole
