// Where the scan ends a phrase, told from one byte: for cutting a text where checking can start
// afresh without scanning it.
#pragma once

#include "scan/char_class.h"

namespace vantole {

// Whether a token whose last byte is `byte` ends the phrase it is in, whatever comes after it:
// ScanLine joins the next syllable only to a token that ends in a letter, so an ASCII character
// that is neither a letter nor a blank (punctuation, a digit) ends it. A byte of a longer
// character may be a letter's, or a mark's, and may not.
inline bool EndsPhrase(unsigned char byte) {
  if (byte >= 0x80 || byte == '\n' || byte == '\r') return false;
  const CharClass kind = TabulatedChars()[byte].kind;
  return kind != CharClass::kBlank && !IsLetterKind(kind);
}

}  // namespace vantole
