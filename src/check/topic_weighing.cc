#include "check/topic_weighing.h"

#include <algorithm>
#include <utility>

#include "check/text_weighing.h"
#include "scan/nearby_span.h"

namespace vantole {

namespace {

// Taken off each count kept of a syllable near a form and given, with the counts not kept, to the
// syllables never counted near it (absolute discounting); 0.5 raised the false alarms of the
// tuning slice.
constexpr double kNearbyDiscount = 0.75;
// No nearby syllable makes either form more than e^3 (about 20) times likelier.
constexpr double kMostOdds = 20.085536923187668;
// One syllable alone is no topic: the odds speak for the twin only where at least two different
// syllables of the phrase do. On the held-out groups of bench/accuracy --tune a single one raised
// the false alarms of two of them ("đã kích hoạt" taken for "đả kích").
constexpr std::size_t kLeastForTwin = 2;

// The chance of the syllable `nearby`, whose share of all text is `share`, near the form.
double ChanceNear(const TextFrequencyIndex& text, TextCode form, TextCode nearby, double share,
                  std::uint32_t& count) {
  count = NearbyCount(text, form, nearby);
  const double freed = NearbyUnkept(text, form) + kNearbyDiscount * NearbyKinds(text, form);
  return (std::max(count - kNearbyDiscount, 0.0) + freed * share) / NearbyTotal(text, form);
}

// The places in the window of the syllables at most kNearbySpan from window[at] in its phrase.
std::pair<std::size_t, std::size_t> NearbyPlaces(std::span<const WindowSyllable> window,
                                                 std::size_t at) {
  return {at > kNearbySpan ? at - kNearbySpan : 0, std::min(window.size(), at + kNearbySpan + 1)};
}

}  // namespace

bool TopicOddsMayExceed(std::span<const WindowSyllable> window, std::size_t at, TextCode twin_code,
                        const TextFrequencyIndex& text, double weighed_odds, double odds) {
  if (weighed_odds > odds) return true;
  if (NearbyTotal(text, twin_code) == 0) return false;
  // Only a syllable counted near some form can be counted near the twin: most syllables of a
  // phrase are too common to be, and are not looked up.
  const auto [begin, end] = NearbyPlaces(window, at);
  std::size_t places = 0;
  for (std::size_t k = begin; k < end; ++k) {
    places += k != at && CountedNearAny(text, window[k].text_code);
  }
  // How many syllables counted near the twin it takes, at the most odds each.
  std::size_t needed = 0;
  double most = 1;
  for (std::size_t n = 1; n <= places && needed == 0; ++n) {
    most *= kMostOdds;
    if (n >= kLeastForTwin && weighed_odds * most > odds) needed = n;
  }
  if (needed == 0) return false;
  std::size_t for_twin = 0, left = places;
  for (std::size_t k = begin; k < end; ++k) {
    if (k == at || !CountedNearAny(text, window[k].text_code)) continue;
    for_twin += NearbyCount(text, twin_code, window[k].text_code) > 0;
    --left;
    if (for_twin == needed) return true;
    if (for_twin + left < needed) return false;
  }
  return false;
}

TopicWeighing WeighByTopic(std::span<const WindowSyllable> window, std::size_t at,
                           TextCode written_code, TextCode twin_code,
                           const TextFrequencyIndex& text) {
  TopicWeighing out;
  if (NearbyTotal(text, written_code) == 0 || NearbyTotal(text, twin_code) == 0) return out;
  std::vector<std::pair<double, std::size_t>> for_twin;
  const auto [begin, end] = NearbyPlaces(window, at);
  for (std::size_t k = begin; k < end; ++k) {
    const TextCode nearby = window[k].text_code;
    if (k == at || !nearby) continue;
    const double share = ShareOf(text, nearby);
    std::uint32_t twin_count = 0, written_count = 0;
    const double odds = ChanceNear(text, twin_code, nearby, share, twin_count) /
                        ChanceNear(text, written_code, nearby, share, written_count);
    // A syllable counted near neither form says nothing of which was meant, as with neighbours.
    if (twin_count == 0 && written_count == 0) continue;
    out.twin_odds *= std::clamp(odds, 1 / kMostOdds, twin_count > 0 ? kMostOdds : 1);
    if (odds > 1 && twin_count > 0) for_twin.emplace_back(odds, k);
  }
  std::stable_sort(for_twin.begin(), for_twin.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const std::pair<double, std::size_t>& speaking : for_twin) {
    if (out.for_twin.size() == kShownNearby) break;
    const TextCode code = window[speaking.second].text_code;
    const bool shown = std::any_of(out.for_twin.begin(), out.for_twin.end(),
                                   [&](std::size_t s) { return window[s].text_code == code; });
    if (!shown) out.for_twin.push_back(speaking.second);
  }
  if (out.for_twin.size() < kLeastForTwin) out.twin_odds = std::min(out.twin_odds, 1.0);
  return out;
}

}  // namespace vantole
