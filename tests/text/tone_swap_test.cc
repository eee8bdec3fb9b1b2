/*
 * Checks the exchange of hỏi and ngã, which turns a word into the twin it is easily confused with.
 * SwapTone changes each such vowel on its own, so ảõ becomes ãỏ, and returns other words
 * unchanged. The table test ties this to ToneSwapTable, where twins stand 12 positions apart.
 */
#include "text/tone_swap.h"

#include <gtest/gtest.h>

#include "text/display_literal.h"

namespace vantole {
namespace {

struct SwapCase {
  TextView word;
  TextView twin;
  bool swapped;  // the word carries hỏi or ngã
};

TEST(SwapTone, ExchangesEveryHoiAndNgaVowelOfAWordThatCarriesThem) {
  const SwapCase cases[] = {
      {"mả"_dc, "mã"_dc, true},    {"mã"_dc, "mả"_dc, true},     {"ma"_dc, "ma"_dc, false},
      {"bạn"_dc, "bạn"_dc, false}, {""_dc, ""_dc, false},        {"mẢ"_dc, "mẢ"_dc, false},
      {"ảõ"_dc, "ãỏ"_dc, true},    {"ẳ"_dc, "ẵ"_dc, true},       {"ẵ"_dc, "ẳ"_dc, true},
      {"ỷ"_dc, "ỹ"_dc, true},      {"ỹ"_dc, "ỷ"_dc, true},       {"ở"_dc, "ỡ"_dc, true},
      {"ỡ"_dc, "ở"_dc, true},      {"nghĩ"_dc, "nghỉ"_dc, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CarriesHoiOrNga(c.word), c.swapped);
    EXPECT_EQ(SwapTone(c.word), c.twin);
  }
}

TEST(ToneSwapTable, PairsEachHoiVowelWithItsNgaTwin) {
  EXPECT_EQ(ToneSwapTable(), "ảẳẩẻểỉỏổởủửỷãẵẫẽễĩõỗỡũữỹ"_dc);
  for (std::size_t i = 0; i < 24; ++i) {
    ASSERT_TRUE(HasHoiOrNga(CodeAt(ToneSwapTable(), i)));
    // The remainder makes the exchange run both ways: position 0 (ả) leads to 12 (ã), and 12 leads
    // back to 0.
    EXPECT_EQ(SwapTone(ToneSwapTable().substr(i, 1)), ToneSwapTable().substr((i + 12) % 24, 1));
  }
}

}  // namespace
}  // namespace vantole
