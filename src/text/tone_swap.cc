#include "text/tone_swap.h"

#include <algorithm>
#include <array>

#include "text/display_literal.h"

namespace vantole {

TextView ToneSwapTable() {
  return "ảẳẩẻểỉỏổởủửỷãẵẫẽễĩõỗỡũữỹ"_dc;
}

Text SwapTone(TextView word) {
  constexpr std::size_t kHalf = 12;
  const TextView table = ToneSwapTable();
  Text twin;
  twin.reserve(word.size());
  for (const char c : word) {
    const std::size_t p = table.find(c);
    twin += p == TextView::npos ? c : table[p < kHalf ? p + kHalf : p - kHalf];
  }
  return twin;
}

bool HasHoiOrNga(Code code) {
  // A table, as the checker asks at every letter of a text.
  static const std::array<bool, 256> marked = [] {
    std::array<bool, 256> table{};
    for (const char c : ToneSwapTable()) table[static_cast<Code>(c)] = true;
    return table;
  }();
  return marked[code];
}

bool CarriesHoiOrNga(TextView word) {
  return std::ranges::any_of(word, [](char c) { return HasHoiOrNga(static_cast<Code>(c)); });
}

}  // namespace vantole
