// Tests for reading HTML's character references as HTML5 reads them in text.
#include "check/document/entities.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vantole {
namespace {

TEST(DecodeEntity, ReadsTheWholeListNamesWithoutTheirSemicolonAndNumbers) {
  const struct {
    std::string_view text;
    std::string decoded;  // empty: no reference
    std::size_t length;
  } cases[] = {
      {"&trade;x", "™", 7},
      {"&rarr;", "→", 6},
      {"&CounterClockwiseContourIntegral;", "∳", 33},  // the longest name
      {"&NotEqualTilde;", "≂\u0338", 15},              // two code points
      {"&atilde;", "ã", 8},
      // The old names go without ';', the longest that fits, as HTML5 reads them in text.
      {"&atilde mồ", "ã", 7},
      {"&ampx", "&", 4},
      {"&notit;", "¬", 4},
      {"&notin;", "∉", 7},
      {"&trade", "", 0},  // a name that needs its ';'
      {"&bogus;", "", 0},
      {"&", "", 0},
      {"&;", "", 0},
      // Numbers, ';' optional.
      {"&#227;", "ã", 6},
      {"&#227 ", "ã", 5},
      {"&#x1ED3;", "ồ", 8},
      {"&#X1ed3x", "ồ", 7},
      {"&#150;", "–", 6},  // Windows-1252's dash, as HTML5 reads 0x80 to 0x9F
      {"&#x81;", "\u0081", 6},
      {"&#0;", "\uFFFD", 4},
      {"&#xD800;", "\uFFFD", 8},
      {"&#99999999999999999999;", "\uFFFD", 23},
      {"&#;", "", 0},
      {"&#x;", "", 0},
      {"&#a;", "", 0},
  };
  for (const auto& c : cases) {
    const std::optional<DecodedEntity> entity = DecodeEntity(c.text);
    if (c.decoded.empty()) {
      EXPECT_FALSE(entity) << c.text;
      continue;
    }
    ASSERT_TRUE(entity) << c.text;
    EXPECT_EQ(entity->text, c.decoded) << c.text;
    EXPECT_EQ(entity->length, c.length) << c.text;
  }
}

}  // namespace
}  // namespace vantole
