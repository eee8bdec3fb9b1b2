/*
 * Looks for the first byte that makes an input no text: WhyNotText finds the first NUL, checks
 * only the bytes before it as UTF-8, and so reports whichever fault comes first.
 */
#include "scan/utf8_validation.h"

#include <cstdint>
#include <cstring>

#include "text/utf8.h"

namespace vantole {

std::size_t EndOfAscii(std::string_view bytes, std::size_t from) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::size_t i = from;
  for (std::uint64_t word; i + sizeof word <= bytes.size(); i += sizeof word) {
    std::memcpy(&word, bytes.data() + i, sizeof word);
    // Leaves i at the start of this word; the byte loop below then finds the exact place, whatever
    // the machine's byte order, and also takes a tail shorter than eight bytes.
    if (word & kHighBits) break;
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

std::optional<std::size_t> FindInvalidUtf8(std::string_view bytes) {
  for (std::size_t i = EndOfAscii(bytes, 0); i < bytes.size(); i = EndOfAscii(bytes, i)) {
    const Utf8Step step = DecodeUtf8(bytes, i);
    if (step.character == kInvalidUtf8) return i;
    i += step.length;
  }
  return std::nullopt;
}

std::string NotUtf8At(std::size_t offset) {
  return "not valid UTF-8 at byte offset " + std::to_string(offset);
}

std::string NulByteAt(std::size_t offset) {
  return "not text: a NUL byte at byte offset " + std::to_string(offset);
}

std::optional<std::string> WhyNotText(std::string_view bytes) {
  const void* nul = std::memchr(bytes.data(), '\0', bytes.size());
  const std::size_t nul_at =
      nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()) : bytes.size();
  // A character cut short by the NUL counts as bad UTF-8: C3 00 is reported at offset 0, not as a
  // NUL at 1.
  if (const std::optional<std::size_t> bad = FindInvalidUtf8(bytes.substr(0, nul_at))) {
    return NotUtf8At(*bad);
  }
  if (nul) return NulByteAt(nul_at);
  return std::nullopt;
}

}  // namespace vantole
