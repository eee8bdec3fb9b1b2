#include "dict/frequency_file.h"

#include <zlib.h>

#include <stdexcept>
#include <tuple>

#include "file/regular_file.h"

namespace vantole {

namespace {

constexpr std::string_view kTag = "VANTOLE-FREQ1";
constexpr std::size_t kChecksumBytes = 4;

// CRC-32: zlib's runs several bytes at a time, which the checker's start-up feels.
std::uint32_t Checksum(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

void PutNumber(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift & 0xFF);
}

void PutText(std::string& out, std::string_view text) {
  PutNumber(out, static_cast<std::uint32_t>(text.size()));
  out += text;
}

// Little-endian, whatever the machine's order; the compiler makes it one load.
std::uint32_t NumberAt(const char* bytes) {
  const auto byte = [&](int i) { return std::uint32_t{static_cast<std::uint8_t>(bytes[i])}; };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// Reads forward through the checked body; every read says whether the bytes were there.
struct Cursor {
  std::string_view rest;

  bool Number(std::uint32_t& value) {
    if (rest.size() < 4) return false;
    value = NumberAt(rest.data());
    rest.remove_prefix(4);
    return true;
  }
  bool Bytes(std::string& text) {
    std::uint32_t size = 0;
    if (!Number(size) || rest.size() < size) return false;
    text.assign(rest.substr(0, size));
    rest.remove_prefix(size);
    return true;
  }
};

}  // namespace

std::string CompanionPath(std::string_view data_path) {
  std::string path(data_path);
  if (path.ends_with(".dat")) path.resize(path.size() - 4);
  return path + ".frq";
}

std::string SerializeFrequencies(const TextFrequencies& frequencies) {
  std::string out(kTag);
  PutText(out, frequencies.sources);
  PutNumber(out, static_cast<std::uint32_t>(frequencies.syllables.size()));
  for (std::size_t i = 0; i < frequencies.syllables.size(); ++i) {
    PutText(out, frequencies.syllables[i]);
    PutNumber(out, frequencies.counts[i]);
  }
  PutNumber(out, static_cast<std::uint32_t>(frequencies.pairs.size()));
  for (const SyllablePairCount& pair : frequencies.pairs) {
    PutNumber(out, pair.first);
    PutNumber(out, pair.second);
    PutNumber(out, pair.count);
  }
  PutNumber(out, static_cast<std::uint32_t>(frequencies.compounds.size()));
  for (const auto& [first, second] : frequencies.compounds) {
    PutNumber(out, first);
    PutNumber(out, second);
  }
  PutNumber(out, Checksum(out));
  if (out.size() > kMaxFrequencyFileBytes) {
    throw std::length_error("the counts take " + std::to_string(out.size()) +
                            " bytes, more than a companion file may hold");
  }
  return out;
}

std::optional<TextFrequencies> ParseFrequencies(std::string_view bytes, std::string& damage) {
  if (!bytes.starts_with(kTag)) {
    damage = "not a frequency file (no tag)";
    return std::nullopt;
  }
  if (bytes.size() > kMaxFrequencyFileBytes) {
    damage = "larger than the format allows";
    return std::nullopt;
  }
  if (bytes.size() < kTag.size() + kChecksumBytes) {
    damage = "cut short";
    return std::nullopt;
  }
  const std::string_view body = bytes.substr(0, bytes.size() - kChecksumBytes);
  Cursor sum{bytes.substr(body.size())};
  std::uint32_t stored = 0;
  sum.Number(stored);
  if (stored != Checksum(body)) {
    damage = "checksum does not match: the file is damaged";
    return std::nullopt;
  }
  TextFrequencies frequencies;
  Cursor at{body.substr(kTag.size())};
  std::uint32_t syllables = 0;
  const auto fail = [&](const std::string& what) {
    damage = what + " at byte " + std::to_string(body.size() - at.rest.size());
    return std::nullopt;
  };
  if (!at.Bytes(frequencies.sources) || !at.Number(syllables)) return fail("cut short");
  // Each syllable takes at least 8 bytes, so a count beyond that is damage, not a reservation.
  if (syllables > at.rest.size() / 8) return fail("too many syllables");
  frequencies.syllables.resize(syllables);
  frequencies.counts.resize(syllables);
  for (std::uint32_t i = 0; i < syllables; ++i) {
    if (!at.Bytes(frequencies.syllables[i]) || !at.Number(frequencies.counts[i])) {
      return fail("cut short");
    }
    if (frequencies.syllables[i].empty()) return fail("an empty syllable");
    if (i > 0 && !(frequencies.syllables[i - 1] < frequencies.syllables[i])) {
      return fail("syllables out of order");
    }
  }
  std::uint32_t pairs = 0;
  if (!at.Number(pairs)) return fail("cut short");
  if (pairs > at.rest.size() / 12) return fail("too many pairs");
  frequencies.pairs.resize(pairs);
  for (std::uint32_t i = 0; i < pairs; ++i) {
    SyllablePairCount& pair = frequencies.pairs[i];
    const char* record = at.rest.data();
    pair = {NumberAt(record), NumberAt(record + 4), NumberAt(record + 8)};
    at.rest.remove_prefix(12);
    if (pair.first >= syllables || pair.second >= syllables) return fail("a pair out of range");
    if (i > 0) {
      const SyllablePairCount& before = frequencies.pairs[i - 1];
      if (std::tie(before.first, before.second) >= std::tie(pair.first, pair.second)) {
        return fail("pairs out of order");
      }
    }
  }
  std::uint32_t compounds = 0;
  if (!at.Number(compounds)) return fail("cut short");
  if (compounds != at.rest.size() / 8 || at.rest.size() % 8 != 0) {
    return fail("wrong compound count");
  }
  frequencies.compounds.resize(compounds);
  for (std::uint32_t i = 0; i < compounds; ++i) {
    auto& [first, second] = frequencies.compounds[i];
    first = NumberAt(at.rest.data());
    second = NumberAt(at.rest.data() + 4);
    at.rest.remove_prefix(8);
    if (first >= syllables || second >= syllables) return fail("a compound out of range");
    if (i > 0 && frequencies.compounds[i - 1] >= frequencies.compounds[i]) {
      return fail("compounds out of order");
    }
  }
  return frequencies;
}

FrequencyFileRead ReadFrequencyFile(const std::string& path) {
  FileBytes read = ReadRegularFile(path, kMaxFrequencyFileBytes);
  if (!read.bytes) return {std::nullopt, read.missing, read.error};
  FrequencyFileRead parsed;
  parsed.frequencies = ParseFrequencies(*read.bytes, parsed.error);
  return parsed;
}

}  // namespace vantole
