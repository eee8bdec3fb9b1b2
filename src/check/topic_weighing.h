// Weighing a hỏi/ngã syllable against its twin by what the rest of its phrase is about: the
// syllables near it, as the reference text counted them near each form.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "check/phrase_window.h"
#include "check/text_frequency_index.h"

namespace vantole {

struct TopicWeighing {
  // How many times likelier the twin is than the written form by the syllables near it; 1 where
  // the text counted nothing near either form.
  double twin_odds = 1;
  // The places in the window of the nearby syllables that speak for the twin, the strongest
  // first, each spelling once, at most kShownNearby of them.
  std::vector<std::size_t> for_twin;
};

inline constexpr std::size_t kShownNearby = 3;

// The odds of the twin from each syllable of window[at]'s phrase at most kNearbySpan away that
// the text counted near either form, each the ratio of its chances near the two forms (naive
// Bayes), each within bounds, so that no single syllable decides, and none above 1 from a
// syllable never counted near the twin.
TopicWeighing WeighByTopic(std::span<const WindowSyllable> window, std::size_t at,
                           TextCode written_code, TextCode twin_code,
                           const TextFrequencyIndex& text);

// Whether `weighed_odds` times WeighByTopic's twin_odds at window[at] may come above `odds`: only
// a syllable counted near the twin speaks for it, each at most so much, and only with another.
// Far cheaper than the odds: the twin's counts alone, most often few, and no more of them than
// it takes to settle the answer; for most syllables it leaves the odds too low to matter.
bool TopicOddsMayExceed(std::span<const WindowSyllable> window, std::size_t at, TextCode twin_code,
                        const TextFrequencyIndex& text, double weighed_odds, double odds);

}  // namespace vantole
