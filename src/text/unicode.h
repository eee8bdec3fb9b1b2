// DisplayCharset <-> Unicode, for the edges only: the terminal and the tools.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "text/letter_table.h"
#include "text/text.h"
#include "text/utf8.h"

namespace vantole {

// UTF-8 form of a text; a code that is no character shows as `unknown`.
std::string ToUtf8(TextView text, char32_t unknown = U'?');

// Each code's UTF-8 as ToUtf8 writes it by default, made at compile time for the printers of
// many lines.
inline constexpr std::array<Utf8Bytes, 256> kUtf8OfCode = [] {
  std::array<Utf8Bytes, 256> table{};
  for (std::size_t code = 0; code < table.size(); ++code) {
    table[code] = EncodeUtf8(UnicodeOf(static_cast<Code>(code)).value_or(U'?'));
  }
  return table;
}();

// DisplayCharset form of precomposed UTF-8 text, or nullopt when a character is not in the set
// (or the bytes are not UTF-8). Callers normalise to NFC first.
std::optional<Text> FromUtf8(std::string_view utf8);

}  // namespace vantole
