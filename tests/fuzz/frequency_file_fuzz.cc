// Any bytes, given a right checksum, as a companion frequency file: the reader accepts them or
// says why not, and what it accepts indexes and answers lookups within bounds.
#include <zlib.h>

#include <cstdint>
#include <string>

#include "check/text_frequency_index.h"
#include "dict/frequency_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  // Without this, nearly every input would end at the checksum.
  const auto sum = static_cast<std::uint32_t>(crc32_z(0, data, size));
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(sum >> shift & 0xFF);
  std::string damage;
  const std::optional<vantole::TextFrequencies> read = vantole::ParseFrequencies(bytes, damage);
  if (!read) {
    if (damage.empty()) std::abort();
    return 0;
  }
  const vantole::TextFrequencyIndex index = vantole::IndexFrequencies(*read);
  for (const vantole::Text& syllable : read->syllables) {
    const vantole::TextCode code = vantole::TextIndexOf(index, syllable);
    vantole::TextCount(index, code);
    vantole::TextPairCount(index, code, code);
    vantole::IsListedCompound(index, syllable, syllable);
  }
  return 0;
}
