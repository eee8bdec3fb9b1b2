/*
 * Checks the conversion between UTF-8 and the one-byte display codes. UnicodeOf decides which
 * codes stand for a character, and those must survive ToUtf8 followed by FromUtf8. FromUtf8
 * refuses a text as a whole when any part is malformed or outside the set, while ToUtf8 puts a
 * question mark for a code without a character.
 */
#include "text/unicode.h"

#include <gtest/gtest.h>

#include "text/display_literal.h"
#include "text/letter_table.h"

namespace vantole {
namespace {

TEST(Unicode, EveryLetterAndAsciiGoesThereAndBack) {
  for (int code = 0; code < 256; ++code) {
    const Text one(1, static_cast<char>(code));
    const std::string utf8 = ToUtf8(one, 0);
    if (!UnicodeOf(static_cast<Code>(code))) continue;
    EXPECT_EQ(FromUtf8(utf8), one) << "code " << code;
  }
}

TEST(Unicode, CountsTheCharacterSet) {
  int letters = 0;
  for (int code = 0; code < 256; ++code) letters += UnicodeOf(static_cast<Code>(code)).has_value();
  // The 95 printable ASCII characters and both cases of the 67 Vietnamese letters, 229 in all.
  EXPECT_EQ(letters, 95 + 134);
  for (const Code none : {0x91, 0x92, 0xA0, 0xDF, 0xE7, 0xEE, 0xF6, 0xFC, 0x7F, 0x07, 0x00}) {
    EXPECT_FALSE(UnicodeOf(none)) << int(none);
  }
}

TEST(Unicode, RefusesWhatTheSetCannotHold) {
  EXPECT_EQ(FromUtf8("chữ"), "chữ"_dc);
  EXPECT_FALSE(FromUtf8("ç"));
  EXPECT_FALSE(FromUtf8("a\xC3"));         // cut short
  EXPECT_FALSE(FromUtf8("\xC0\xAF"));      // overlong
  EXPECT_FALSE(FromUtf8("\xED\xA0\x80"));  // surrogate
  EXPECT_FALSE(FromUtf8("a\xCC\x89"));     // decomposed: the caller normalises first
  EXPECT_EQ(ToUtf8("Tìm chữ: "_dc), "Tìm chữ: ");
  EXPECT_EQ(ToUtf8(Text(1, '\x91')), "?");
}

TEST(DisplayLiteral, HoldsTheCodesOfTheLetters) {
  EXPECT_EQ("Ệ"_dc, Text(1, 6));
  EXPECT_EQ("đ"_dc, Text(1, '\xC7'));
  // Each accented letter takes one code, so the size counts characters and not UTF-8 bytes.
  EXPECT_EQ(" Nhấn bất cứ nút nào để tiếp tục ... "_dc.size(), 37u);
}

}  // namespace
}  // namespace vantole
