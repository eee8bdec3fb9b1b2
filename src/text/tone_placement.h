// The two placements of the tone in the rhymes oa, oe and uy at a syllable's end: on the first
// vowel (hòa, khỏe, thủy: the old rule) or on the second (hoà, khoẻ, thuỷ: the new one).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "text/display_literal.h"
#include "text/text.h"

namespace vantole {

enum class TonePlacement { kOld, kNew };

// Each rule by the name that vantole-check's --tone-placement and the browser's module take.
inline constexpr std::pair<std::string_view, TonePlacement> kTonePlacementNames[] = {
    {"old", TonePlacement::kOld}, {"new", TonePlacement::kNew}};

namespace tone_placement_detail {

// Each vowel that can open or close the rhymes, bare and with the five tones, in one order.
inline constexpr std::size_t kForms = 6;
inline constexpr TextView kVowelForms = "oóòỏõọaáàảãạeéèẻẽẹuúùủũụyýỳỷỹỵ"_dc;

// Each code's part in the rhymes oa, oe and uy: 1 an o, 2 a u (which open them), 4 an a or an e,
// 8 a y (which close them); 0 for the other codes.
inline constexpr std::array<std::uint8_t, 256> kRhymeParts = [] {
  constexpr std::array<std::uint8_t, 5> kPartOfRow = {1, 4, 4, 2, 8};  // the rows o, a, e, u, y
  std::array<std::uint8_t, 256> built{};
  for (std::size_t i = 0; i < kVowelForms.size(); ++i) {
    built[static_cast<Code>(kVowelForms[i])] = kPartOfRow[i / kForms];
  }
  return built;
}();

}  // namespace tone_placement_detail

// Whether PlaceToneIn may change the lower-case `syllable`: it ends in oa, oe or uy, whatever
// their tones. Inline and without a branch on the letters, as the checker asks of every syllable
// and few end so.
inline bool MayPlaceTone(TextView syllable) {
  using tone_placement_detail::kRhymeParts;
  const std::size_t n = syllable.size();
  return n >= 2 && ((kRhymeParts[static_cast<Code>(syllable[n - 2])] << 2) &
                    kRhymeParts[static_cast<Code>(syllable[n - 1])]) != 0;
}

// Places the tone of the lower-case `syllable` by `placement`, in place, and returns whether the
// syllable is one whose tone the two rules place apart. Other syllables are left as they are.
// Its last letter decides for most: a consonant, or a vowel that ends no oa, oe or uy.
bool PlaceToneIn(std::span<char> syllable, TonePlacement placement);

// The same into `placed`, leaving `syllable` as it is.
inline bool PlaceTone(TextView syllable, TonePlacement placement, Text& placed) {
  placed.assign(syllable);
  return PlaceToneIn(placed, placement);
}

// The form that the dictionary index and the counts keep: the same for both placements.
inline void PlaceKeyIn(std::span<char> syllable) {
  PlaceToneIn(syllable, TonePlacement::kOld);
}
inline Text PlacementKey(TextView syllable) {
  Text key(syllable);
  PlaceKeyIn(key);
  return key;
}

}  // namespace vantole
