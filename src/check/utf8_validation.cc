/*
 * Steps through the bytes one character at a time and gives the offset where decoding first fails.
 */
#include "check/utf8_validation.h"

#include "text/utf8.h"

namespace vantole {

std::optional<std::size_t> FindInvalidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    // ASCII bytes need no decoding.
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const Utf8Step step = DecodeUtf8(bytes, i);
    if (step.character == kInvalidUtf8) return i;
    i += step.length;
  }
  return std::nullopt;
}

}  // namespace vantole
