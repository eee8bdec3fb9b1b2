/*
 * Builds the tables behind Letters() and LetterOf: defaults for all 256 codes first, then the
 * letters' own entries over them.
 */
#include "scan/letter_codes.h"

#include "text/letter_table.h"
#include "text/letters.h"

namespace vantole {

LetterCodes BuildLetterCodes() {
  LetterCodes codes;
  for (int code = 0; code < 256; ++code) {
    codes.lower[code] = FoldCase(static_cast<Code>(code));
    codes.upper[code] = static_cast<Code>(code);
  }
  const Text& uppers = UpperLetters();
  const Text& lowers = LowerLetters();
  // The two alphabets must run in the same order, as one index pairs a capital with its small
  // letter.
  for (std::size_t i = 0; i < uppers.size(); ++i) {
    const Code up = CodeAt(uppers, i);
    const Code low = CodeAt(lowers, i);
    codes.upper[low] = up;
    codes.is_upper[up] = true;
    for (const Code code : {up, low}) {
      if (const std::optional<char32_t> c = UnicodeOf(code)) codes.letter_of[*c] = code;
    }
  }
  return codes;
}

}  // namespace vantole
