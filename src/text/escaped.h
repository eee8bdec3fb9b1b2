// Outside bytes written so that they cannot disturb a terminal or break a line.
#pragma once

#include <string>
#include <string_view>

namespace vantole {

// `text` with its control characters, backslashes and bytes that are no UTF-8 written as escapes
// (\n, \t, \r, \\, \xHH); every other character as it is.
std::string EscapedControls(std::string_view text);

// Each byte as two lower-case hexadecimal digits.
std::string HexBytes(std::string_view bytes);

}  // namespace vantole
