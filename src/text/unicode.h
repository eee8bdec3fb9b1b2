// DisplayCharset <-> Unicode, for the edges only: the terminal and the tools.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/text.h"

namespace vantole {

// UTF-8 form of a text; a code that is no character shows as `unknown`.
std::string ToUtf8(TextView text, char32_t unknown = U'?');

// DisplayCharset form of precomposed UTF-8 text, or nullopt when a character is not in the set
// (or the bytes are not UTF-8). Callers normalise to NFC first.
std::optional<Text> FromUtf8(std::string_view utf8);

}  // namespace vantole
