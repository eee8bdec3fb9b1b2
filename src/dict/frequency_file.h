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

// The most bytes a companion file may hold, which the writer and the reader both keep to. The
// format's 32-bit counts bound nothing that memory could hold, and only its syllables have a
// bound of their own (the checker codes at most 65,535 of them in 16 bits, each at most 16 bytes
// here: 1 MiB); its pairs and compounds, 12 and 8 bytes each, have none but what the running text
// gives. So the whole file is bounded: 32 MiB, 29 times the 1.1 MB that the sources give, and
// what the checker may spend to read one (some 3 times the file in all, counts and index).
inline constexpr std::size_t kMaxFrequencyFileBytes = std::size_t{32} << 20;

// The companion file's place beside a data file: "vantole.dat" has "vantole.frq".
std::string CompanionPath(std::string_view data_path);

// The file's bytes: a tag, the sources, the syllables, the pairs, the compounds and a checksum of
// all before it. std::length_error when they would be more than kMaxFrequencyFileBytes.
std::string SerializeFrequencies(const TextFrequencies& frequencies);

// The counts of a whole file, or one line on what is wrong with it in `damage`.
std::optional<TextFrequencies> ParseFrequencies(std::string_view bytes, std::string& damage);

struct FrequencyFileRead {
  std::optional<TextFrequencies> frequencies;  // nullopt when missing, refused or damaged
  bool missing = false;                        // nothing is there
  std::string error;                           // otherwise, why not
};

// The counts of the companion file at `path`: refused, unread, when it is no regular file or is
// larger than the format allows.
FrequencyFileRead ReadFrequencyFile(const std::string& path);

}  // namespace vantole
