// Tests for checking that input is UTF-8 and for telling which lines need composing.
#include <gtest/gtest.h>

#include <string>

#include "scan/utf8_validation.h"
#include "text/nfc.h"
#include "text/utf8.h"

namespace vantole {
namespace {

TEST(FindInvalidUtf8, GivesTheOffsetOfTheFirstBadByte) {
  const struct {
    std::string_view bytes;
    std::optional<std::size_t> offset;
  } cases[] = {
      {"", std::nullopt},
      {"mồ mả\n", std::nullopt},
      {"ab\xFF", 2},
      {"mả\xC3", 4},            // cut short at the end
      {"a\xE1\xBA", 1},         // cut short
      {"a\xC3\x28", 1},         // a lead byte without its continuation
      {"\x80 ", 0},             // a continuation byte alone
      {"ok \xC0\xAF", 3},       // overlong
      {"ok \xED\xA0\x80", 3},   // a surrogate
      {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
      {"mả \xF0\x9F\x98\x80", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FindInvalidUtf8(c.bytes), c.offset) << c.bytes;
}

// The characters taken for composed must be ones that NFC leaves alone, alone and side by side
// with each other.
TEST(IsPlainlyComposed, HoldsOnlyForCharactersThatNfcLeavesAlone) {
  std::vector<std::string> plain;
  for (char32_t c = 1; c < 0x2100; ++c) {
    std::string one;
    AppendUtf8(one, c);
    if ((c < 0xD800 || c > 0xDFFF) && IsPlainlyComposed(c)) plain.push_back(one);
  }
  ASSERT_GT(plain.size(), 800u);
  for (const std::string& first : plain) {
    for (const std::string& second : plain) {
      const std::string pair = first + second;
      ASSERT_EQ(ToNfc(pair), pair) << pair;
    }
  }
}

}  // namespace
}  // namespace vantole
