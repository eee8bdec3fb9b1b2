/*
 * Sorts code points into the scanner's classes, from LetterOf and utf8proc's categories, and
 * decodes UTF-8 into classed characters. BuildTabulatedChars works the answers out once for code
 * points below kTabulatedChars; above them ClassOf falls back on ClassOfUntabulated. DecodeChars
 * reads that table for ASCII, decodes longer sequences one step at a time, and reports whether the
 * text may still need composing.
 */
#include "scan/char_class.h"

#include <utf8proc.h>

#include <array>

#include "scan/letter_codes.h"
#include "text/nfc.h"
#include "text/tone_swap.h"
#include "text/utf8.h"

namespace vantole {

namespace {

bool IsAsciiBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

CharClass ClassOfNonAscii(char32_t c) {
  if (c == 0xA0) return CharClass::kBlank;
  // By its category it is punctuation, which the default below would make kOther, and its token
  // code.
  if (c == 0x2019) return CharClass::kParting;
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
      return CharClass::kBlank;
    default:
      return CharClass::kOther;
  }
}

CharClass ClassOfAscii(char32_t c) {
  if (IsAsciiBlank(c)) return CharClass::kBlank;
  if (LetterOf(c) != 0) return CharClass::kLetter;
  if (c >= '0' && c <= '9') return CharClass::kDigit;
  if (c == '-' || c == '_') return CharClass::kJoiner;
  if (c == '\'' || c == '=' || c == '/') return CharClass::kParting;
  return CharClass::kOther;
}

}  // namespace

CharClass ClassOfUntabulated(char32_t c) {
  if (c < 0x80) return ClassOfAscii(c);
  // Letters of the set are tried first, as their Unicode category would make them kForeignLetter.
  return LetterOf(c) != 0 ? CharClass::kLetter : ClassOfNonAscii(c);
}

std::array<CharInfo, kTabulatedChars> BuildTabulatedChars() {
  std::array<CharInfo, kTabulatedChars> table{};
  const LetterCodes& letters = Letters();
  for (char32_t c = 0; c < table.size(); ++c) {
    const Code letter = LetterOf(c);
    const Code lower = letters.lower[letter];
    // Not ClassOf, which would ask for the very table being built here.
    table[c] = {ClassOfUntabulated(c), letter, letter == 0 ? Code{0} : lower,
                letters.is_upper[letter], HasHoiOrNga(lower)};
  }
  return table;
}

int CombiningClassOf(char32_t c) {
  return utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->combining_class;
}

Decoded DecodeChars(std::string_view text, std::vector<LineChar>& chars) {
  const std::array<CharInfo, kTabulatedChars>& tabulated = TabulatedChars();
  // Written in place, one character at most a byte: push_back's check of the capacity for
  // each character was a tenth of the checker's time.
  chars.resize(text.size());
  LineChar* out = chars.data();
  bool composed = true;
  Decoded decoded = Decoded::kComposed;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      *out++ = {byte, tabulated[byte].kind, tabulated[byte].letter, i};
      ++i;
      continue;
    }
    const Utf8Step step = DecodeUtf8(text, i);
    // The malformed byte gets an entry of its own, whose offset ScanDecomposed reads back from
    // chars.back().
    if (step.character == kInvalidUtf8) {
      *out++ = {kInvalidUtf8, CharClass::kOther, 0, i};
      decoded = Decoded::kNotUtf8;
      break;
    }
    *out++ = {step.character, ClassOf(step.character), LetterOf(step.character), i};
    composed = composed && IsPlainlyComposed(step.character);
    i += step.length;
  }
  // With a precomposed ả, "bản" is 5 bytes but 3 characters, at offsets 0, 1 and 4, so chars
  // shrinks from 5 entries to 3.
  chars.resize(static_cast<std::size_t>(out - chars.data()));
  if (decoded == Decoded::kNotUtf8) return decoded;
  return composed ? Decoded::kComposed : Decoded::kNeedsComposing;
}

}  // namespace vantole
