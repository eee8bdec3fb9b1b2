/*
 * Runs a table of syllables through WithTone, which swaps the mark on the vowel that already bears
 * one, takes it off for kLevel, and gives nullopt when there is none to start from.
 */
#include "text/tone_marks.h"

#include <gtest/gtest.h>

#include "text/display_literal.h"

namespace vantole {
namespace {

struct ToneCase {
  TextView syllable;
  Tone tone;
  std::optional<TextView> toned;
};

TEST(WithTone, ChangesTheMarkOfTheVowelThatBearsIt) {
  const ToneCase cases[] = {
      {"nhiểu"_dc, Tone::kHuyen, "nhiều"_dc},
      {"nhiểu"_dc, Tone::kNga, "nhiễu"_dc},
      {"cũa"_dc, Tone::kHoi, "của"_dc},
      {"cũa"_dc, Tone::kLevel, "cua"_dc},
      {"hoả"_dc, Tone::kNang, "hoạ"_dc},
      {"hỏa"_dc, Tone::kSac, "hóa"_dc},
      {"ỷ"_dc, Tone::kNang, "ỵ"_dc},
      {"ưỡn"_dc, Tone::kSac, "ướn"_dc},
      {"mả"_dc, Tone::kHoi, "mả"_dc},
      // No vowel bears a tone: there is no mark to change.
      {"ma"_dc, Tone::kSac, std::nullopt},
      {"ươn"_dc, Tone::kHoi, std::nullopt},
      {""_dc, Tone::kHoi, std::nullopt},
  };
  for (const ToneCase& c : cases) {
    const std::optional<Text> toned = WithTone(c.syllable, c.tone);
    // Both must agree on having a value before *c.toned is read below; a mismatch ends the test at
    // that case.
    ASSERT_EQ(toned.has_value(), c.toned.has_value()) << c.syllable.size();
    if (toned) {
      EXPECT_EQ(*toned, *c.toned);
    }
  }
}

}  // namespace
}  // namespace vantole
