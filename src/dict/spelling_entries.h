// What the dictionary holds of one spelling, as lists rather than as the window shows it.
#pragma once

#include <string>
#include <vector>

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// Each item in UTF-8, in the order the lookup lists it.
struct SpellingEntries {
  std::vector<std::string> compounds;  // two-syllable words, both sides, the reverse search's too
  std::vector<std::string> phrases;    // longer words ending in the spelling
  std::vector<std::string> glosses;    // the short glosses' syllables
};

// The entries the lookup lists for `spelling`: from the blocks keyed by its first letter and the
// last block, then the compounds ending in it that other syllables' entries hold.
SpellingEntries CollectEntries(const Dictionary& dictionary, TextView spelling);

}  // namespace vantole
