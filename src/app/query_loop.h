// The query loop: a one-line editor for one syllable, the lookup on Enter, the pages, F10.
#pragma once

#include "dict/dictionary.h"

namespace vantole {

inline constexpr std::size_t kWordCapacity = 15;

// Never returns: F10 ends the program.
[[noreturn]] void QueryLoop(Dictionary& dictionary, Text& word_buffer);

}  // namespace vantole
