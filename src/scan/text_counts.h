// Counting the syllables of running text and their adjacent pairs, as the checker reads them.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/text.h"

namespace vantole {

// Syllables are kept lower case, with their tone placed as PlacementKey places it.
struct TextCounts {
  std::map<Text, std::uint32_t> syllables;
  std::map<std::pair<Text, Text>, std::uint32_t> pairs;
  std::set<std::pair<Text, Text>> compounds;  // two-syllable words of the word lists
};

// Counts the syllables of `utf8` (valid UTF-8) into `counts`; pairs do not cross line ends,
// punctuation or anything else that ends a phrase for the checker.
void CountText(std::string_view utf8, TextCounts& counts);

// Records the words (UTF-8) that are two syllables of one phrase.
void AddCompounds(const std::vector<std::string>& words, TextCounts& counts);

}  // namespace vantole
