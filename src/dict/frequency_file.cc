#include "dict/frequency_file.h"

#include <stdexcept>

#include "dict/checksum.h"
#include "file/file_image.h"

namespace vantole {

namespace {

constexpr std::string_view kTag = "VANTOLE-FREQ2";
constexpr std::size_t kChecksumBytes = 8;

// Little-endian, whatever the machine's order.
template <typename T>
void Put(std::string& out, T value) {
  for (std::size_t shift = 0; shift < 8 * sizeof(T); shift += 8) {
    out += static_cast<char>(value >> shift & 0xFF);
  }
}

void PutAll(std::string& out, const std::vector<std::uint32_t>& values) {
  for (const std::uint32_t value : values) Put(out, value);
}

// Of pairs (first, second, count) by index, ascending: the starts of each first's run, its
// seconds, and, with `counted`, their counts.
template <typename Pairs, typename CountOf>
void PutPairs(std::string& out, std::size_t syllables, const Pairs& pairs, CountOf count_of) {
  std::vector<std::uint32_t> starts(syllables + 1, 0);
  for (const auto& pair : pairs) {
    if (pair.first < syllables) ++starts[pair.first + 1];
  }
  for (std::size_t i = 1; i <= syllables; ++i) starts[i] += starts[i - 1];
  PutAll(out, starts);
  for (const auto& pair : pairs) Put(out, static_cast<std::uint16_t>(pair.second + 1));
  if constexpr (!std::is_same_v<CountOf, std::nullptr_t>) {
    for (const auto& pair : pairs) Put(out, count_of(pair));
  }
}

// Reads forward through the checked body; every read says whether the bytes were there.
struct Cursor {
  std::string_view rest;

  bool Number(std::uint32_t& value) {
    if (rest.size() < 4) return false;
    value = StoredNumbers<std::uint32_t>(rest.data(), 1)[0];
    rest.remove_prefix(4);
    return true;
  }
  bool Bytes(std::size_t size, std::string_view& bytes) {
    if (rest.size() < size) return false;
    bytes = rest.substr(0, size);
    rest.remove_prefix(size);
    return true;
  }
  template <typename T>
  bool Numbers(std::size_t size, StoredNumbers<T>& numbers) {
    std::string_view bytes;
    if (size > rest.size() / sizeof(T) || !Bytes(size * sizeof(T), bytes)) return false;
    numbers = StoredNumbers<T>(bytes.data(), size);
    return true;
  }
};

// Whether the syllables, each 8 bytes of `bytes`, are sound, as SyllablesDamage says, each read as
// a number: its first byte not zero, no byte after its first zero byte but zeros, and each above
// the one before with the first byte highest, which is how the bytes compare.
bool SyllablesSound(std::string_view bytes) {
  const StoredNumbers<std::uint64_t> syllables(bytes.data(), bytes.size() / 8);
  bool sound = true;
  std::uint64_t before = 0;
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    const std::uint64_t syllable = syllables[i];
    // The lowest bit of each zero byte's place, and every bit above the lowest of them: a byte
    // that is not zero there is one after a zero.
    const std::uint64_t zeros = (syllable - 0x0101010101010101u) & ~syllable & 0x8080808080808080u;
    const std::uint64_t after_zero = zeros == 0 ? 0 : ~((zeros & -zeros) - 1);
    const std::uint64_t ordered = __builtin_bswap64(syllable);
    sound &= (syllable & 0xFF) != 0 && (syllable & after_zero) == 0 && ordered > before;
    before = ordered;
  }
  return sound;
}

// What is wrong with the syllables, each 8 bytes of `bytes`, if anything: each must be 1 to 8
// bytes without a zero among them, padded with zeros, and they strictly ascending; the padding
// sorts a syllable before any longer one that it begins.
std::string SyllablesDamage(std::string_view bytes) {
  if (SyllablesSound(bytes)) return {};
  for (std::size_t at = 0; at < bytes.size(); at += 8) {
    const std::string_view syllable = bytes.substr(at, 8);
    const std::size_t size = syllable.find('\0');
    if (size == 0) return "an empty syllable";
    if (size != std::string_view::npos &&
        syllable.find_first_not_of('\0', size) != std::string_view::npos) {
      return "a zero byte in a syllable";
    }
    if (at > 0 && bytes.substr(at - 8, 8) >= syllable) return "syllables out of order";
  }
  return {};
}

// Eight 16-bit numbers as one value of the compilers' vector extension (g++ and clang alike), so
// that a check of hundreds of thousands of them is a few instructions each eight.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
constexpr std::size_t kLanes = sizeof(Lanes) / sizeof(std::uint16_t);

Lanes Splat(std::uint16_t value) {
  return Lanes{value, value, value, value, value, value, value, value};
}

// How many of `seconds` lie outside 1 to `limit`, and how many after the first are at most the one
// before them.
struct SecondsCounted {
  std::size_t out_of_range = 0;
  std::size_t descents = 0;
};

SecondsCounted CountSeconds(const StoredNumbers<std::uint16_t>& seconds, std::uint16_t limit) {
  const char* bytes = seconds.Bytes().data();
  const std::size_t size = seconds.size();
  SecondsCounted counted;
  const auto add = [&](Lanes lanes, std::size_t& total) {
    for (std::size_t lane = 0; lane < kLanes; ++lane) total += lanes[lane];
  };
  // A second of 0 wraps round to the top: out of range too.
  std::size_t at = 1;
  counted.out_of_range = size > 0 && static_cast<std::uint16_t>(seconds[0] - 1) >= limit;
  // Each lane counts up to 16 bits' worth before its count is added up.
  constexpr std::size_t kRounds = 0xFFFF;
  while (at + kLanes <= size) {
    Lanes out_of_range{}, descents{};
    for (std::size_t round = 0; round < kRounds && at + kLanes <= size; ++round, at += kLanes) {
      Lanes now, before;
      std::memcpy(&now, bytes + 2 * at, sizeof now);
      std::memcpy(&before, bytes + 2 * (at - 1), sizeof before);
      // Each comparison gives all ones in a lane where it holds: subtracted, one.
      out_of_range -= reinterpret_cast<Lanes>(now - Splat(1) >= Splat(limit));
      descents -= reinterpret_cast<Lanes>(now <= before);
    }
    add(out_of_range, counted.out_of_range);
    add(descents, counted.descents);
  }
  for (; at < size; ++at) {
    counted.out_of_range += static_cast<std::uint16_t>(seconds[at] - 1) >= limit;
    counted.descents += seconds[at] <= seconds[at - 1];
  }
  return counted;
}

// Whether the runs of `pairs` are sound, as PairsDamage says, in passes over whole arrays: every
// second from 1 to `syllables`, the starts ascending, and no second at most the one before it
// except where a run begins. The few files that fail are named by PairsDamage's walk.
bool PairsSound(const StoredPairs& pairs, std::size_t syllables) {
  const StoredNumbers<std::uint32_t>& starts = pairs.starts;
  const StoredNumbers<std::uint16_t>& seconds = pairs.seconds;
  if (starts[0] != 0 || starts[syllables] != seconds.size()) return false;
  bool starts_descend = false;
  for (std::size_t first = 0; first < syllables; ++first) {
    starts_descend |= starts[first + 1] < starts[first];
  }
  if (starts_descend) return false;
  const SecondsCounted counted = CountSeconds(seconds, static_cast<std::uint16_t>(syllables));
  // The descents that a run's start may make: one at each place where a run that holds a pair
  // begins, after the first.
  std::size_t allowed = 0;
  for (std::size_t first = 0; first < syllables; ++first) {
    const std::uint32_t begin = starts[first];
    allowed += begin > 0 && begin < starts[first + 1] && seconds[begin] <= seconds[begin - 1];
  }
  return counted.out_of_range == 0 && counted.descents == allowed;
}

// What is wrong with the runs of `pairs` (of `kind`), if anything: they must cover its seconds in
// order, each second a syllable's index + 1, strictly ascending within its run.
std::string PairsDamage(const StoredPairs& pairs, std::size_t syllables, const std::string& kind) {
  if (PairsSound(pairs, syllables)) return {};
  const StoredNumbers<std::uint32_t>& starts = pairs.starts;
  if (starts[0] != 0 || starts[syllables] != pairs.seconds.size())
    return kind + " runs out of range";
  for (std::size_t first = 0; first < syllables; ++first) {
    const std::uint32_t begin = starts[first];
    const std::uint32_t end = starts[first + 1];
    if (end < begin || end > pairs.seconds.size()) return kind + " runs out of range";
    // Without a branch a pair: the runs are short and many. A second of 0 is out of order too.
    bool out_of_range = false, out_of_order = false;
    std::uint32_t before = 0;
    for (std::uint32_t at = begin; at < end; ++at) {
      const std::uint32_t second = pairs.seconds[at];
      out_of_range |= second > syllables;
      out_of_order |= second <= before;
      before = second;
    }
    if (out_of_range || (out_of_order && pairs.seconds[begin] == 0)) {
      return "a " + kind + " out of range";
    }
    if (out_of_order) return kind + "s out of order";
  }
  return {};
}

}  // namespace

std::string CompanionPath(std::string_view data_path) {
  std::string path(data_path);
  // The ending is matched by case: "A.DAT" becomes "A.DAT.frq".
  if (path.ends_with(".dat")) path.resize(path.size() - 4);
  return path + ".frq";
}

std::string SerializeFrequencies(const TextFrequencies& frequencies) {
  const std::size_t syllables = frequencies.syllables.size();
  if (syllables > kMaxFrequencySyllables) {
    throw std::length_error("more than " + std::to_string(kMaxFrequencySyllables) +
                            " syllables for a companion file");
  }
  std::string out(kTag);
  Put(out, static_cast<std::uint32_t>(frequencies.sources.size()));
  out += frequencies.sources;
  Put(out, static_cast<std::uint32_t>(syllables));
  Put(out, static_cast<std::uint32_t>(frequencies.pairs.size()));
  Put(out, static_cast<std::uint32_t>(frequencies.compounds.size()));
  for (const Text& syllable : frequencies.syllables) {
    if (syllable.size() > kMaxFrequencySyllableBytes) {
      throw std::length_error("a syllable of more than 8 bytes for a companion file");
    }
    out += syllable;
    out.append(kMaxFrequencySyllableBytes - syllable.size(), '\0');
  }
  PutAll(out, frequencies.counts);
  PutPairs(out, syllables, frequencies.pairs,
           [](const SyllablePairCount& pair) { return pair.count; });
  std::vector<std::uint32_t> kinds_before(syllables), once_before(syllables), once_after(syllables);
  for (const SyllablePairCount& pair : frequencies.pairs) {
    if (pair.first >= syllables || pair.second >= syllables) continue;
    ++kinds_before[pair.second];
    if (pair.count != 1) continue;
    ++once_before[pair.second];
    ++once_after[pair.first];
  }
  PutAll(out, kinds_before);
  PutAll(out, once_before);
  PutAll(out, once_after);
  struct Compound {
    std::uint32_t first, second;
  };
  std::vector<Compound> compounds;
  for (const auto& [first, second] : frequencies.compounds) compounds.push_back({first, second});
  PutPairs(out, syllables, compounds, nullptr);
  Put(out, static_cast<std::uint32_t>(frequencies.nearby.size()));
  PutPairs(out, syllables, frequencies.nearby,
           [](const SyllablePairCount& pair) { return pair.count; });
  for (const std::vector<std::uint32_t>* per_syllable :
       {&frequencies.nearby_totals, &frequencies.nearby_unkept}) {
    std::vector<std::uint32_t> values(*per_syllable);
    values.resize(syllables);
    PutAll(out, values);
  }
  Put(out, Checksum64(out));
  if (out.size() > kMaxFrequencyFileBytes) {
    throw std::length_error("the counts take " + std::to_string(out.size()) +
                            " bytes, more than a companion file may hold");
  }
  return out;
}

std::optional<FrequencyTables> ParseFrequencies(std::string_view whole,
                                                std::shared_ptr<const void> held,
                                                std::string& damage) {
  if (!whole.starts_with(kTag)) {
    damage = "not a frequency file of this version (no tag)";
    return std::nullopt;
  }
  if (whole.size() > kMaxFrequencyFileBytes) {
    damage = "larger than the format allows";
    return std::nullopt;
  }
  if (whole.size() < kTag.size() + kChecksumBytes) {
    damage = "cut short";
    return std::nullopt;
  }
  const std::string_view body = whole.substr(0, whole.size() - kChecksumBytes);
  if (StoredNumbers<std::uint64_t>(whole.data() + body.size(), 1)[0] != Checksum64(body)) {
    damage = "checksum does not match: the file is damaged";
    return std::nullopt;
  }
  FrequencyTables tables;
  Cursor at{body.substr(kTag.size())};
  const auto fail = [&](const std::string& what) {
    damage = what + " at byte " + std::to_string(body.size() - at.rest.size());
    return std::nullopt;
  };
  std::uint32_t sources = 0, syllables = 0, pairs = 0, compounds = 0;
  if (!at.Number(sources) || !at.Bytes(sources, tables.sources)) return fail("cut short");
  if (!at.Number(syllables) || !at.Number(pairs) || !at.Number(compounds)) {
    return fail("cut short");
  }
  if (syllables > kMaxFrequencySyllables) return fail("too many syllables");
  if (!at.Numbers(syllables, tables.syllables) || !at.Numbers(syllables, tables.counts) ||
      !at.Numbers(syllables + 1, tables.pairs.starts) || !at.Numbers(pairs, tables.pairs.seconds) ||
      !at.Numbers(pairs, tables.pairs.counts) || !at.Numbers(syllables, tables.kinds_before) ||
      !at.Numbers(syllables, tables.once_before) || !at.Numbers(syllables, tables.once_after) ||
      !at.Numbers(syllables + 1, tables.compounds.starts) ||
      !at.Numbers(compounds, tables.compounds.seconds)) {
    return fail("cut short");
  }
  std::uint32_t nearby = 0;
  if (!at.rest.empty() &&
      (!at.Number(nearby) || !at.Numbers(syllables + 1, tables.nearby.starts) ||
       !at.Numbers(nearby, tables.nearby.seconds) || !at.Numbers(nearby, tables.nearby.counts) ||
       !at.Numbers(syllables, tables.nearby_totals) ||
       !at.Numbers(syllables, tables.nearby_unkept))) {
    return fail("cut short");
  }
  if (!at.rest.empty()) return fail("bytes after the tables");
  std::string why = SyllablesDamage(tables.syllables.Bytes());
  if (why.empty()) why = PairsDamage(tables.pairs, syllables, "pair");
  if (why.empty()) why = PairsDamage(tables.compounds, syllables, "compound");
  if (why.empty() && tables.nearby.starts.size() > 0) {
    why = PairsDamage(tables.nearby, syllables, "nearby pair");
  }
  if (!why.empty()) {
    damage = why;
    return std::nullopt;
  }
  tables.held = std::move(held);
  return tables;
}

FrequencyFileRead ReadFrequencyFile(const std::string& path) {
  FileImageRead read = ReadFileImage(path, kMaxFrequencyFileBytes);
  if (!read.image) return {std::nullopt, read.missing, read.error};
  const auto held = std::make_shared<const FileImage>(std::move(*read.image));
  FrequencyFileRead parsed;
  parsed.frequencies = ParseFrequencies(held->Bytes(), held, parsed.error);
  return parsed;
}

}  // namespace vantole
