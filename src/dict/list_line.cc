/*
 * Lays out a comma-separated list of two-syllable compounds: PlaceCompound starts a new line when
 * the next compound no longer fits, and EndList takes the last separator off.
 */
#include "dict/list_line.h"

namespace vantole {

int CompoundLength(const SyllableLetters& first, const SyllableLetters& second) {
  return static_cast<int>(first.size() + second.size()) + 3;
}

void WriteCompound(ConsoleLine& lines, const SyllableLetters& first,
                   const SyllableLetters& second) {
  lines.Write({first.initial, first.rhyme, " ", second.initial, second.rhyme, ", "});
}

void PlaceCompound(ConsoleLine& lines, const SyllableLetters& first, const SyllableLetters& second,
                   int& column) {
  const int length = CompoundLength(first, second);
  // The length includes the trailing comma and blank: at width 80 and column 70, a length of 9
  // gives 79 and stays, while 10 wraps and leaves the column at 13.
  if (column + length < kLineWidth) {
    column += length;
  } else {
    lines.EndLine();
    lines.Write("   ");
    column = length + kListIndent;
  }
  WriteCompound(lines, first, second);
}

void EndList(ConsoleLine& lines) {
  lines.Write(kBackspace);
  lines.Write(kBackspace);
  lines.Write(' ');
  lines.EndLine();
}

}  // namespace vantole
