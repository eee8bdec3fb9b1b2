// Outside bytes written so that they cannot disturb a terminal or break a line.
#pragma once

#include <string>
#include <string_view>

namespace vantole {

// `text` with its control characters, backslashes and bytes that are no UTF-8 written as escapes
// (\n, \t, \r, \\, \xHH); every other character as it is.
std::string EscapedControls(std::string_view text);

// `name` as diff writes a file's name in a header and patch reads it back: as it is, or between
// double quotes with C escapes (\t, \n, \\, \", three octal digits for each byte of a control
// character or of bytes that are no UTF-8) when it holds one of those, or starts or ends with a
// space, which patch would drop from a bare name.
std::string DiffQuotedName(std::string_view name);

// Each byte as two lower-case hexadecimal digits.
std::string HexBytes(std::string_view bytes);

}  // namespace vantole
