// The query loop: a one-line editor for one syllable, the lookup on Enter, the pages, F10.
#pragma once

#include "app/word_entry.h"
#include "dict/dictionary.h"

namespace vantole {

// Never returns: F10 ends the program. The word holds at most kWordCapacity letters.
[[noreturn]] void QueryLoop(Dictionary& dictionary, Text& word_buffer);

}  // namespace vantole
