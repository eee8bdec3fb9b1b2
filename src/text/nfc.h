// Canonical composition (NFC) of UTF-8 text, so that a letter typed or stored as a base letter and
// combining marks becomes the one precomposed letter of the character set; and the decomposition
// (NFD) back, for writing into a text that keeps its marks apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantole {

// nullopt when `utf8` is not valid UTF-8.
std::optional<std::string> ToNfc(std::string_view utf8);
std::optional<std::string> ToNfd(std::string_view utf8);

// Whether NFC leaves the character alone next to any other such character: ASCII, U+0080 to
// U+02FF, the Vietnamese letters U+1EA0 to U+1EF9 and the punctuation U+2010 to U+205E. A line
// of nothing else is NFC already, which most Vietnamese text is.
inline bool IsPlainlyComposed(char32_t c) {
  return c < 0x300 || (c >= 0x1EA0 && c <= 0x1EF9) || (c >= 0x2010 && c <= 0x205E);
}

}  // namespace vantole
