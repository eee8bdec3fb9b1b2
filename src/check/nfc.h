// Canonical composition (NFC) of a line, done only where the line could need it.
#pragma once

#include <string>
#include <string_view>

namespace vantole {

// `line` in NFC: the line itself when every character is one that NFC never changes or joins,
// otherwise its normalised form, kept in `storage`. `line` must be valid UTF-8.
std::string_view NormalizeLine(std::string_view line, std::string& storage);

// Whether every character of the valid UTF-8 `line` is one that NFC leaves alone next to any
// other such character: ASCII, U+0080 to U+02FF, the Vietnamese letters U+1EA0 to U+1EF9 and
// the punctuation U+2010 to U+205E.
bool IsPlainlyComposed(std::string_view line);

}  // namespace vantole
