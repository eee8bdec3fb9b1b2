// The two placements of the tone in the rhymes oa, oe and uy at a syllable's end: on the first
// vowel (hòa, khỏe, thủy: the old rule) or on the second (hoà, khoẻ, thuỷ: the new one).
#pragma once

#include "text/text.h"

namespace vantole {

enum class TonePlacement { kOld, kNew };

// Fills `placed` with the lower-case `syllable` with its tone placed by `placement`, and returns
// whether the syllable is one whose tone the two rules place apart. Other syllables are copied.
bool PlaceTone(TextView syllable, TonePlacement placement, Text& placed);

// The form that the dictionary index and the counts keep: the same for both placements. Into
// `key`, whose storage a caller may reuse.
inline void PlacementKey(TextView syllable, Text& key) {
  PlaceTone(syllable, TonePlacement::kOld, key);
}
inline Text PlacementKey(TextView syllable) {
  Text key;
  PlacementKey(syllable, key);
  return key;
}

}  // namespace vantole
