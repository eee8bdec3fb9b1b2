#include "check/text_weighing.h"

#include <algorithm>
#include <cmath>

namespace vantole {

namespace {

// Added to both syllables' counts, so that one seen once is not taken for infinitely likelier
// than one never seen.
constexpr double kUnigramPrior = 1;

// A syllable of the judgement: its text and its index + 1 in the counts (0: never counted).
struct Counted {
  TextView text;
  SyllableCode code;
};

// The chance of `neighbour` beside `form` (before it when `before`), from the pair counts,
// falling back on the neighbour's share of all text as far as the form's company is open
// (Witten-Bell): a form seen with many different neighbours is likely to meet a new one.
double NeighbourChance(const TextFrequencyIndex& text, Counted form, Counted neighbour, bool before,
                       double share, std::uint32_t& pair_count) {
  const double seen = TextCount(text, form.code);
  pair_count = 0;
  if (seen == 0) return share;
  pair_count = before ? TextPairCount(text, neighbour.code, form.code)
                      : TextPairCount(text, form.code, neighbour.code);
  // A form never seen with a neighbour on this side still keeps room for one.
  const double kinds = std::max<std::uint32_t>(
      1, before ? text.kinds_before[form.code - 1] : KindsAfter(text, form.code));
  return (pair_count + kinds * share) / (seen + kinds);
}

}  // namespace

TextWeighing WeighByText(std::span<const WindowSyllable> window, std::size_t at,
                         SyllableCode written_code, TextView twin, SyllableCode twin_code,
                         const TextFrequencyIndex& text) {
  const Counted written{window[at].syllable.folded, written_code};
  const Counted other{twin, twin_code};
  TextWeighing out;
  out.counted_twin = Text(twin);
  out.counted_written = Text(written.text);
  out.twin_count = TextCount(text, other.code);
  out.written_count = TextCount(text, written.code);
  const double vocabulary = static_cast<double>(text.counts.size()) + 1;
  const double total = static_cast<double>(text.total);
  out.twin_margin =
      std::log((out.twin_count + kUnigramPrior) / (out.written_count + kUnigramPrior));
  double strongest = 0;
  for (const bool before : {true, false}) {
    const std::size_t k = before ? at - 1 : at + 1;
    if (before ? at == 0 || !window[at].syllable.joined
               : k >= window.size() || !window[k].syllable.joined) {
      continue;
    }
    const Counted neighbour{window[k].syllable.folded, window[k].text_code};
    // The neighbour's share of all text, a count of one more so that no chance is nil.
    const double share = (TextCount(text, neighbour.code) + 1.0) / (total + vocabulary);
    std::uint32_t pair_twin = 0, pair_written = 0;
    const double margin =
        std::log(NeighbourChance(text, other, neighbour, before, share, pair_twin)) -
        std::log(NeighbourChance(text, written, neighbour, before, share, pair_written));
    out.twin_margin += margin;
    // The figures shown are those of the neighbour that speaks most for the twin.
    if (margin > strongest && pair_twin > 0) {
      strongest = margin;
      const auto joined = [&](TextView s) {
        return before ? Text(neighbour.text) + ' ' + Text(s) : Text(s) + ' ' + Text(neighbour.text);
      };
      out.counted_twin = joined(twin);
      out.counted_written = joined(written.text);
      out.twin_count = pair_twin;
      out.written_count = pair_written;
    }
  }
  return out;
}

}  // namespace vantole
