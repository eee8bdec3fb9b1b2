// How far the syllables that tell what a phrase is about reach, shared by the counts of running
// text and the checker that weighs them.
#pragma once

#include <cstddef>

namespace vantole {

// How far from a hỏi or ngã syllable, within its phrase, the syllables that tell of what the
// phrase is about are counted beside it, on each side; the checker waits for as many after it.
inline constexpr std::size_t kNearbySpan = 6;

}  // namespace vantole
