/*
 * Ranks the marked syllables of a word list by how often they occur. Each line is split at white
 * space, TypedSyllable folds a piece to lower case or rejects it, and a map counts those with a
 * hỏi or ngã vowel. The counts are then sorted and cut to the wanted length.
 */
#include "bench/common_syllables.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <sstream>
#include <string>

#include "text/letters.h"
#include "text/tone_swap.h"
#include "text/unicode.h"

namespace vantole {

namespace {

// The syllable as typed into the query loop, or nullopt when it is not all letters.
std::optional<Text> TypedSyllable(const std::string& utf8) {
  std::optional<Text> syllable = FromUtf8(utf8);
  if (!syllable || syllable->empty()) return std::nullopt;
  for (char& c : *syllable) {
    c = static_cast<char>(FoldCase(static_cast<Code>(c)));
    if (!IsLowerLetter(static_cast<Code>(c))) return std::nullopt;
  }
  return syllable;
}

}  // namespace

std::vector<Text> CommonMarkedSyllables(std::istream& word_list, std::size_t count) {
  std::map<Text, int> words_using;
  std::string line;
  while (std::getline(word_list, line)) {
    std::istringstream syllables(line);
    std::string utf8;
    while (syllables >> utf8) {
      const std::optional<Text> syllable = TypedSyllable(utf8);
      if (syllable && CarriesHoiOrNga(*syllable)) ++words_using[*syllable];
    }
  }
  std::vector<std::pair<Text, int>> ranked(words_using.begin(), words_using.end());
  // The map delivers syllables in key order and the stable sort keeps that order among equal
  // counts.
  std::ranges::stable_sort(ranked, std::ranges::greater{}, &std::pair<Text, int>::second);
  // Without the minimum, resize would pad a short list with empty syllables.
  ranked.resize(std::min(count, ranked.size()));
  std::vector<Text> common;
  for (auto& [syllable, uses] : ranked) common.push_back(std::move(syllable));
  return common;
}

}  // namespace vantole
