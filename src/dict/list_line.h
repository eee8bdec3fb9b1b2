// The lines of compounds shared by the entry listing and the reverse search: items placed before
// the 80th column, and a list ended without its last comma.
#pragma once

#include "dict/result_lines.h"
#include "text/text.h"

namespace vantole {

inline constexpr int kListIndent = 3;  // the width of " - " and of a continuation's "   "

// The length of "first second, ", one compound of a list.
int CompoundLength(TextView first, TextView second);

// Writes "first second, ".
void WriteCompound(ResultLines& lines, TextView first, TextView second);

// Writes the compound on the line while it ends by column 79, otherwise on a new line after three
// blanks; `column` counts the characters on the line.
void PlaceCompound(ResultLines& lines, TextView first, TextView second, int& column);

// Blanks the last item's ", " (two backspaces and a blank) and ends the line.
void EndList(ResultLines& lines);

}  // namespace vantole
