// Any bytes, given a right checksum, as a companion frequency file: the reader accepts them or
// says why not, and what it accepts answers lookups within bounds.
#include <cstdint>
#include <memory>
#include <string>

#include "check/text_frequency_index.h"
#include "dict/checksum.h"
#include "dict/frequency_file.h"
#include "scan/spelling_key.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  // Without this, nearly every input would end at the checksum.
  const std::uint64_t sum = vantole::Checksum64(bytes);
  for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(sum >> shift & 0xFF);
  std::string damage;
  std::optional<vantole::FrequencyTables> read = vantole::ParseFrequencies(bytes, nullptr, damage);
  if (!read) {
    if (damage.empty()) std::abort();
    return 0;
  }
  const vantole::TextFrequencyIndex index = vantole::IndexFrequencies(std::move(*read));
  for (std::size_t i = 0; i < index.tables.syllables.size(); ++i) {
    const vantole::TextCode code =
        vantole::TextIndexOf(index, vantole::SpellingOfKey(index.tables.syllables[i]));
    if (code.value != i + 1) std::abort();
    vantole::TextCount(index, code);
    vantole::TextPairCount(index, code, code);
    vantole::IsListedCompound(index, code, code);
    vantole::KindsAfter(index, code);
    vantole::KindsBefore(index, code);
  }
  return 0;
}
