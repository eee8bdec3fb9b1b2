// A lookup's lines as vantole-lookup prints them.
#pragma once

#include <string>
#include <string_view>

#include "dict/result_lines.h"

namespace vantole {

// Appends each line in UTF-8, without its trailing blanks, ended by "\n".
void AppendLinesText(const ResultLines& lines, std::string& text);

// Lines of text without the empty ones at the start and at the end: a part of `lines`.
std::string_view WithoutEmptyEnds(std::string_view lines);

}  // namespace vantole
