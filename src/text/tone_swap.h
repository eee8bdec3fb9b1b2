// The exchange of the hỏi and ngã marks, by which a word gets its twin.
#pragma once

#include <algorithm>
#include <array>

#include "text/display_literal.h"
#include "text/text.h"

namespace vantole {

// Positions 0 to 11: the vowels with hỏi; 12 to 23 the same vowels with ngã.
constexpr TextView ToneSwapTable() {
  return "ảẳẩẻểỉỏổởủửỷãẵẫẽễĩõỗỡũữỹ"_dc;
}

// Each code's twin, and whether it carries either mark, by code: the checker asks of every
// syllable it reads, and swaps every one with hỏi or ngã.
struct ToneSwapCodes {
  std::array<char, 256> twin{};
  std::array<bool, 256> marked{};
};

inline constexpr ToneSwapCodes kToneSwapCodes = [] {
  constexpr TextView table = ToneSwapTable();
  ToneSwapCodes codes;
  for (std::size_t code = 0; code < codes.twin.size(); ++code) {
    codes.twin[code] = static_cast<char>(code);
  }
  for (std::size_t p = 0; p < table.size(); ++p) {
    const auto code = static_cast<Code>(table[p]);
    codes.twin[code] = table[(p + table.size() / 2) % table.size()];
    codes.marked[code] = true;
  }
  return codes;
}();

// `word` with every hỏi vowel turned ngã and every ngã vowel hỏi.
Text SwapTone(TextView word);

// Whether the code is one of the 24 lower-case vowels that carry either mark.
inline bool HasHoiOrNga(Code code) {
  return kToneSwapCodes.marked[code];
}
// Whether the word carries hỏi or ngã: holds one of those vowels, and so has a twin.
inline bool CarriesHoiOrNga(TextView word) {
  return std::any_of(word.begin(), word.end(),
                     [](char c) { return HasHoiOrNga(static_cast<Code>(c)); });
}

}  // namespace vantole
