// The marked syllables that a word list uses most: the words a writer most often looks up.
#pragma once

#include <cstddef>
#include <istream>
#include <vector>

#include "text/text.h"

namespace vantole {

// The `count` syllables with a hỏi or ngã vowel that occur in the most words of `word_list`
// (UTF-8, NFC, one word a line), folded to lower case, most frequent first, ties in byte order.
// Syllables with a character that cannot be typed are left out.
std::vector<Text> CommonMarkedSyllables(std::istream& word_list, std::size_t count);

}  // namespace vantole
