// The query loop: a one-line editor for one syllable, the lookup on Enter, the pages, F10.
#pragma once

#include "dict/dictionary.h"
#include "text/word_entry.h"

namespace vantole {

// Never returns: F10 ends the program. The word holds at most kWordCapacity letters.
[[noreturn]] void QueryLoop(Dictionary& dictionary, Text& word_buffer);

}  // namespace vantole
