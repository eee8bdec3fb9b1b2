// Counting the syllables of running text and their adjacent pairs, as the checker reads them.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scan/nearby_span.h"
#include "text/text.h"

namespace vantole {

// Syllables are kept lower case, with their tone placed as PlacementKey places it.
struct TextCounts {
  std::map<Text, std::uint32_t> syllables;
  std::map<std::pair<Text, Text>, std::uint32_t> pairs;
  std::set<std::pair<Text, Text>> compounds;  // two-syllable words of the word lists
  // (a hỏi or ngã syllable, another of its phrase at most kNearbySpan away): how often.
  std::map<std::pair<Text, Text>, std::uint32_t> nearby;
  // How many lines hold each syllable, and how many lines there are: the commonest syllables
  // are everywhere and say nothing of what a phrase is about.
  std::map<Text, std::uint32_t> lines_with;
  std::uint32_t lines = 0;
};

// Counts the syllables of `utf8` (valid UTF-8) into `counts`; pairs and nearby syllables do not
// cross line ends, punctuation or anything else that ends a phrase for the checker.
void CountText(std::string_view utf8, TextCounts& counts);

// Records the words (UTF-8) that are two syllables of one phrase.
void AddCompounds(const std::vector<std::string>& words, TextCounts& counts);

}  // namespace vantole
