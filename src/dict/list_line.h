// The lines of compounds shared by the entry listing and the reverse search: items placed before
// the 80th column, and a list ended without its last comma.
#pragma once

#include "dict/console_line.h"
#include "dict/syllable.h"

namespace vantole {

inline constexpr int kListIndent = 3;  // the width of " - " and of a continuation's "   "

// Writes the syllable's letters.
inline void WriteSyllable(ConsoleLine& lines, const SyllableLetters& syllable) {
  lines.Write(syllable.initial);
  lines.Write(syllable.rhyme);
}

// The length of "first second, ", one compound of a list.
int CompoundLength(const SyllableLetters& first, const SyllableLetters& second);

// Writes "first second, ".
void WriteCompound(ConsoleLine& lines, const SyllableLetters& first, const SyllableLetters& second);

// Writes the compound on the line while it ends by column 79, otherwise on a new line after three
// blanks; `column` counts the characters on the line.
void PlaceCompound(ConsoleLine& lines, const SyllableLetters& first, const SyllableLetters& second,
                   int& column);

// Blanks the last item's ", " (two backspaces and a blank) and ends the line.
void EndList(ConsoleLine& lines);

}  // namespace vantole
