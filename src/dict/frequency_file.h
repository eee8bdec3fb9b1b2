// The companion data file of syllable and syllable-pair counts from running text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/text.h"

namespace vantole {

struct SyllablePairCount {
  std::uint32_t first;  // indexes into TextFrequencies::syllables
  std::uint32_t second;
  std::uint32_t count;
};

struct TextFrequencies {
  std::string sources;  // UTF-8: what the counts were taken from, versions included
  // Lower-case syllables, strictly ascending by their bytes, each with how often it occurs.
  std::vector<Text> syllables;
  std::vector<std::uint32_t> counts;  // beside `syllables`
  // Adjacent syllables of one phrase, strictly ascending by (first, second).
  std::vector<SyllablePairCount> pairs;
  // The two-syllable words of the word lists, as (first, second) indexes, strictly ascending:
  // the data file holds only the ones with hỏi or ngã, and the checker asks about all.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> compounds;
};

// The companion file's place beside a data file: "vantole.dat" has "vantole.frq".
std::string CompanionPath(std::string_view data_path);

// The file's bytes: a tag, the sources, the syllables, the pairs, the compounds and a checksum of
// all before it.
std::string SerializeFrequencies(const TextFrequencies& frequencies);

// The counts of a whole file, or one line on what is wrong with it in `damage`.
std::optional<TextFrequencies> ParseFrequencies(std::string_view bytes, std::string& damage);

}  // namespace vantole
