// What the scanner takes each character for.
#pragma once

namespace vantole {

enum class CharClass { kBlank, kLetter, kForeignLetter, kDigit, kHyphen, kApostrophe, kOther };

// kLetter for the letters of DisplayCharset, kForeignLetter for every other letter or combining
// mark of Unicode.
CharClass ClassOf(char32_t c);

inline bool IsLetterKind(CharClass c) {
  return c == CharClass::kLetter || c == CharClass::kForeignLetter;
}

}  // namespace vantole
