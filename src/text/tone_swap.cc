#include "text/tone_swap.h"

#include "text/display_literal.h"

namespace vantole {

TextView ToneSwapTable() {
  return "ảẳẩẻểỉỏổởủửỷãẵẫẽễĩõỗỡũữỹ"_dc;
}

bool SwapTone(TextView word, Text& twin) {
  constexpr std::size_t kHalf = 12;
  const TextView table = ToneSwapTable();
  twin.clear();
  bool swapped = false;
  for (const char c : word) {
    const std::size_t p = table.find(c);
    if (p == TextView::npos) {
      twin += c;
    } else {
      twin += table[p < kHalf ? p + kHalf : p - kHalf];
      swapped = true;
    }
  }
  return swapped;
}

bool HasHoiOrNga(Code code) {
  return ToneSwapTable().find(static_cast<char>(code)) != TextView::npos;
}

}  // namespace vantole
