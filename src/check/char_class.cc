/*
 * Classes a code point by direct comparisons and the letter lookup first, leaving utf8proc's
 * category lookup to the non-ASCII characters they do not settle.
 */
#include "check/char_class.h"

#include <utf8proc.h>

#include "check/letter_codes.h"

namespace vantole {

CharClass ClassOf(char32_t c) {
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == 0xA0) {
    return CharClass::kBlank;
  }
  if (LetterOf(c) != 0) return CharClass::kLetter;
  if (c >= '0' && c <= '9') return CharClass::kDigit;
  if (c == '-') return CharClass::kHyphen;
  if (c == '\'' || c == 0x2019) return CharClass::kApostrophe;
  // ASCII that no test above has claimed ends here, without the category lookup.
  if (c < 0x80) return CharClass::kOther;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
      return CharClass::kForeignLetter;
    case UTF8PROC_CATEGORY_ZS:
      // Wider Unicode spaces such as U+3000 separate tokens just as the blanks tested first do.
      return CharClass::kBlank;
    default:
      return CharClass::kOther;
  }
}

}  // namespace vantole
