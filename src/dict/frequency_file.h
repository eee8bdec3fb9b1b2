// The companion data file of syllable and syllable-pair counts from running text, laid out as the
// checker reads it: arrays of fixed-width numbers that are used where they lie in the file's bytes,
// so that loading it is one read and its checks, with nothing copied into tables of its own.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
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

// The counts as the builder makes them, the writer's input.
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
  // What the phrases of each hỏi or ngã syllable are about: (the syllable, one near it in its
  // phrase) with how often, strictly ascending, only those seen together more than once and not
  // on most lines; and beside `syllables`, how many nearby syllables were counted for each (the
  // commonest left out), and how many of those are in no pair kept. Empty for none.
  std::vector<SyllablePairCount> nearby;
  std::vector<std::uint32_t> nearby_totals;
  std::vector<std::uint32_t> nearby_unkept;
};

// The most bytes a companion file may hold, which the writer and the reader both keep to. The
// format's 32-bit counts bound nothing that memory could hold, and only its syllables have a
// bound of their own (at most 65,535 of them, coded in 16 bits, 8 bytes each: 512 KiB); its pairs,
// compounds and nearby pairs, 6, 2 and 6 bytes each, have none but what the running text gives. So
// the whole file is bounded: 32 MiB, 15 times the 2.1 MB that the sources give, and what the
// checker may spend to read one (it is held as it was read, with nothing beside it).
inline constexpr std::size_t kMaxFrequencyFileBytes = std::size_t{32} << 20;

// The most syllables a file holds: the checker codes them in 16 bits, 0 standing for none.
inline constexpr std::size_t kMaxFrequencySyllables = 65535;

// The most bytes of a syllable in the file: no Vietnamese syllable has more letters.
inline constexpr std::size_t kMaxFrequencySyllableBytes = 8;

// Numbers of T's width, little-endian, read where they lie in a file's bytes.
template <typename T>
class StoredNumbers {
 public:
  StoredNumbers() = default;
  StoredNumbers(const char* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t size() const { return size_; }
  std::string_view Bytes() const { return {data_, size_ * sizeof(T)}; }
  T operator[](std::size_t i) const {
    T value;
    std::memcpy(&value, data_ + i * sizeof(T), sizeof(T));
    return value;
  }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// Pairs of syllables by their first: the seconds of the syllable of index i are seconds[starts[i]]
// up to seconds[starts[i + 1]], strictly ascending, each its index + 1, with its count beside it
// in `counts` (none for the compounds). A lookup searches a short run of small numbers that sits
// in a few cache lines.
struct StoredPairs {
  StoredNumbers<std::uint32_t> starts;  // one more than the syllables
  StoredNumbers<std::uint16_t> seconds;
  StoredNumbers<std::uint32_t> counts;
};

// A companion file's tables where they lie in its bytes, which they keep alive.
struct FrequencyTables {
  std::string_view sources;
  // Each syllable as its bytes padded with zeros to 8 (read as a number: the spelling's key),
  // strictly ascending by bytes.
  StoredNumbers<std::uint64_t> syllables;
  StoredNumbers<std::uint32_t> counts;  // beside `syllables`
  StoredPairs pairs;
  // By index, worked out by the writer from the pairs: how many different syllables come before
  // the syllable in a pair, and of those, how many come before it, or after it, in one pair whose
  // count is 1.
  StoredNumbers<std::uint32_t> kinds_before;
  StoredNumbers<std::uint32_t> once_before;
  StoredNumbers<std::uint32_t> once_after;
  StoredPairs compounds;
  // TextFrequencies' nearby counts, the file's last section; empty in a file without it.
  StoredPairs nearby;
  StoredNumbers<std::uint32_t> nearby_totals;
  StoredNumbers<std::uint32_t> nearby_unkept;
  std::shared_ptr<const void> held;  // what holds the bytes that the views look into
};

// The companion file's place beside a data file: "vantole.dat" has "vantole.frq".
std::string CompanionPath(std::string_view data_path);

// The file's bytes: a tag, the sources, the three sizes, the tables, the nearby counts (their
// size, then their tables) and a checksum of all before it; a file of the same tag without the
// nearby counts reads as one that has none. std::length_error when they would be more than
// kMaxFrequencyFileBytes, or the syllables more or longer than the format holds.
std::string SerializeFrequencies(const TextFrequencies& frequencies);

// The tables of a whole file, `bytes`, which `held` keeps, or one line on what is wrong with it
// in `damage`.
std::optional<FrequencyTables> ParseFrequencies(std::string_view bytes,
                                                std::shared_ptr<const void> held,
                                                std::string& damage);

struct FrequencyFileRead {
  std::optional<FrequencyTables> frequencies;  // nullopt when missing, refused or damaged
  bool missing = false;                        // nothing is there
  std::string error;                           // otherwise, why not
};

// The tables of the companion file at `path`: refused, unread, when it is no regular file or is
// larger than the format allows.
FrequencyFileRead ReadFrequencyFile(const std::string& path);

}  // namespace vantole
