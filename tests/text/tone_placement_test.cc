// Tests of placing the tone of oa, oe and uy by either rule.
#include "text/tone_placement.h"

#include <gtest/gtest.h>

#include "text/unicode.h"

namespace vantole {
namespace {

// The rules differ only where oa, oe or uy ends the syllable and carries a tone: hoàn has a final
// consonant, hoa has no tone, and the u of quý belongs to the qu.
TEST(PlaceTone, MovesTheToneOfOaOeAndUyAtTheEndOnly) {
  const struct {
    const char* syllable;
    bool apart;  // whether the two rules differ
    const char* old_rule;
    const char* new_rule;
  } cases[] = {
      {"hòa", true, "hòa", "hoà"},        {"hoà", true, "hòa", "hoà"},
      {"thủy", true, "thủy", "thuỷ"},     {"khoẻ", true, "khỏe", "khoẻ"},
      {"hoạ", true, "họa", "hoạ"},        {"xoã", true, "xõa", "xoã"},
      {"quý", false, "quý", "quý"},       {"hoàn", false, "hoàn", "hoàn"},
      {"khoái", false, "khoái", "khoái"}, {"ngoẻo", false, "ngoẻo", "ngoẻo"},
      {"hoa", false, "hoa", "hoa"},       {"thuở", false, "thuở", "thuở"},
      {"ủy", true, "ủy", "uỷ"},           {"a", false, "a", "a"},
  };
  for (const auto& c : cases) {
    const Text syllable = *FromUtf8(c.syllable);
    Text placed;
    // The result tells whether the rules differ, but the output is filled either way: for hoàn it
    // is the syllable itself.
    EXPECT_EQ(PlaceTone(syllable, TonePlacement::kOld, placed), c.apart) << c.syllable;
    EXPECT_EQ(ToUtf8(placed), c.old_rule) << c.syllable;
    PlaceTone(syllable, TonePlacement::kNew, placed);
    EXPECT_EQ(ToUtf8(placed), c.new_rule) << c.syllable;
    // The key is the old-rule spelling, so hòa and hoà share one key.
    EXPECT_EQ(ToUtf8(PlacementKey(syllable)), c.old_rule) << c.syllable;
  }
}

}  // namespace
}  // namespace vantole
