// The two placements of the tone in the rhymes oa, oe and uy at a syllable's end: on the first
// vowel (hòa, khỏe, thủy: the old rule) or on the second (hoà, khoẻ, thuỷ: the new one).
#pragma once

#include <span>

#include "text/text.h"

namespace vantole {

enum class TonePlacement { kOld, kNew };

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
