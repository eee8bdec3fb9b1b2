// Canonical composition (NFC) of a line, for the lines that could need it.
#pragma once

#include <string>
#include <string_view>

namespace vantole {

// Whether NFC leaves the character alone next to any other such character: ASCII, U+0080 to
// U+02FF, the Vietnamese letters U+1EA0 to U+1EF9 and the punctuation U+2010 to U+205E. A line
// of nothing else is NFC already.
inline bool IsPlainlyComposed(char32_t c) {
  return c < 0x300 || (c >= 0x1EA0 && c <= 0x1EF9) || (c >= 0x2010 && c <= 0x205E);
}

// The NFC form of the valid UTF-8 `line`, kept in `storage`.
std::string_view ComposeLine(std::string_view line, std::string& storage);

}  // namespace vantole
