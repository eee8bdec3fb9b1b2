// What the scanner takes each character for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text/nfc.h"
#include "text/text.h"

namespace vantole {

enum class CharClass : std::uint8_t {
  kBlank,
  kLetter,
  kForeignLetter,
  kDigit,
  // One between two letters joins them into one phrase: the hyphen (bản-đồ) and the underscore
  // of a placeholder (ĐỊA_CHỈ).
  kJoiner,
  // Parts the words of a token without making it code: the apostrophe (rock'n'roll), and the
  // '=' and '/' between words (--progress=KIỂU, trái/phải).
  kParting,
  // Any other: inside a token, it makes it a URL, an address or code.
  kOther
};

// A character's class and, for kLetter, its DisplayCharset code and what the scanner asks of it
// (0 and false for other characters): one table lookup a character.
struct alignas(4) CharInfo {
  CharClass kind;
  Code letter;
  Code lower;
  bool upper : 1;
  bool hoi_or_nga : 1;
};
// One load a character.
static_assert(sizeof(CharInfo) == 4);

// Code points below this one are classed by a table: the scanner asks at every character.
inline constexpr char32_t kTabulatedChars = 0x2100;
std::array<CharInfo, kTabulatedChars> BuildTabulatedChars();
// Inline, as the scanner asks for it at every token.
inline const std::array<CharInfo, kTabulatedChars>& TabulatedChars() {
  static const std::array<CharInfo, kTabulatedChars> chars = BuildTabulatedChars();
  return chars;
}
CharClass ClassOfUntabulated(char32_t c);

inline CharInfo InfoOf(char32_t c) {
  return c < kTabulatedChars ? TabulatedChars()[c]
                             : CharInfo{ClassOfUntabulated(c), 0, 0, false, false};
}

// kLetter for the letters of DisplayCharset, kForeignLetter for every other letter or combining
// mark of Unicode.
inline CharClass ClassOf(char32_t c) {
  return c < kTabulatedChars ? TabulatedChars()[c].kind : ClassOfUntabulated(c);
}

inline bool IsLetterKind(CharClass c) {
  return c == CharClass::kLetter || c == CharClass::kForeignLetter;
}

struct LineChar {
  char32_t character;
  CharClass kind;
  Code letter;       // its DisplayCharset code when it is kLetter
  std::size_t byte;  // offset of its first byte in the line as written
};

// The canonical combining class of `c`, from the Unicode tables.
int CombiningClassOf(char32_t c);

// Whether `c` has combining class 0: composition never joins it to the characters before it
// (but for scripts the checker does not read, such as Hangul). Nearly every character of a text
// is plainly composed, and all of those are starters.
inline bool IsStarter(char32_t c) {
  return IsPlainlyComposed(c) || CombiningClassOf(c) == 0;
}

// What DecodeChars found.
enum class Decoded {
  kComposed,        // all plainly composed (nfc.h): the text is NFC already
  kNeedsComposing,  // valid UTF-8, some of it maybe not NFC
  kNotUtf8,         // a byte starts no well-formed character: `chars` ends at it, as kInvalidUtf8
};

// The characters of `text`, into `chars`, each with its offset in `text`.
Decoded DecodeChars(std::string_view text, std::vector<LineChar>& chars);

}  // namespace vantole
