#include "check/text_weighing.h"

#include <algorithm>

namespace vantole {

namespace {

// Added to both syllables' counts, so that one seen once is not taken for infinitely likelier
// than one never seen.
constexpr double kUnigramPrior = 1;
// Taken off each pair's count and given to the neighbours never seen beside the form (absolute
// discounting, one discount for a pair seen once and one for the others). A pair seen once is no
// evidence of its own, so that it cannot outweigh a far commoner syllable: "nút sữa" seen once is
// no proof against "nút sửa" (the tuning slice liked 0.9 a little better, which lets that one
// through). The other discount was chosen on the tuning slice with judge.cc's odds.
constexpr double kOnceDiscount = 1;
constexpr double kPairDiscount = 0.5;
// The odds and the bounds on them are each rounded along the way: a margin far above that keeps a
// bound's answer the one the odds themselves would give.
constexpr double kRounding = 1e-9;

// Whether window[at] has a neighbour on one side joined to it, which the weighing asks about.
bool HasNeighbour(std::span<const WindowSyllable> window, std::size_t at, bool before) {
  return before ? at > 0 && window[at].syllable.joined
                : at + 1 < window.size() && window[at + 1].syllable.joined;
}

// What the discounts of the syllable of `code`, seen in the text, free for the neighbours on one
// side that it was never seen with: a form seen with many different neighbours, most of them
// once, keeps much for a new one; a form never seen with a neighbour on this side still keeps
// one discount.
double Freed(const TextFrequencyIndex& text, TextCode code, bool before) {
  const std::uint32_t kinds = before ? KindsBefore(text, code) : KindsAfter(text, code);
  const std::uint32_t once = before ? OnceBefore(text, code) : OnceAfter(text, code);
  return kinds == 0 ? kPairDiscount : kOnceDiscount * once + kPairDiscount * (kinds - once);
}

// The chance of the syllable `neighbour` beside the syllable `form` (before it when `before`),
// from the pair counts less their discount, with what the discounts free spread over all
// neighbours by their share of all text. Both are TextIndexOf's codes.
double NeighbourChance(const TextFrequencyIndex& text, TextCode form, TextCode neighbour,
                       bool before, double share, std::uint32_t& pair_count) {
  const double seen = TextCount(text, form);
  pair_count = 0;
  if (seen == 0) return share;
  pair_count = before ? TextPairCount(text, neighbour, form) : TextPairCount(text, form, neighbour);
  const double discount = pair_count == 1 ? kOnceDiscount : kPairDiscount;
  return (std::max(pair_count - discount, 0.0) + Freed(text, form, before) * share) / seen;
}

}  // namespace

double ShareOf(const TextFrequencyIndex& text, TextCode syllable) {
  const double vocabulary = static_cast<double>(TextSyllables(text)) + 1;
  return (TextCount(text, syllable) + 1.0) / (static_cast<double>(text.total) + vocabulary);
}

double ChanceHere(std::span<const WindowSyllable> window, std::size_t at, TextCode code,
                  const TextFrequencyIndex& text) {
  double chance = TextCount(text, code) + kUnigramPrior;
  for (const bool before : {true, false}) {
    if (!HasNeighbour(window, at, before)) continue;
    const TextCode neighbour = window[before ? at - 1 : at + 1].text_code;
    std::uint32_t pair_count = 0;
    chance *= NeighbourChance(text, code, neighbour, before, ShareOf(text, neighbour), pair_count);
  }
  return chance;
}

TextWeighing WeighByText(std::span<const WindowSyllable> window, std::size_t at,
                         TextCode written_code, TextCode twin_code,
                         const TextFrequencyIndex& text) {
  TextWeighing out;
  out.twin_count = TextCount(text, twin_code);
  out.written_count = TextCount(text, written_code);
  // A product of ratios: their logarithms would say the same at the price of a call each.
  out.twin_odds = (out.twin_count + kUnigramPrior) / (out.written_count + kUnigramPrior);
  double strongest = 1;
  for (const bool before : {true, false}) {
    if (!HasNeighbour(window, at, before)) continue;
    const std::size_t k = before ? at - 1 : at + 1;
    const TextCode neighbour = window[k].text_code;
    const double share = ShareOf(text, neighbour);
    std::uint32_t pair_twin = 0, pair_written = 0;
    const double odds = NeighbourChance(text, twin_code, neighbour, before, share, pair_twin) /
                        NeighbourChance(text, written_code, neighbour, before, share, pair_written);
    // A neighbour seen with neither form says nothing of which was meant; weighed, it would
    // hold against the commoner form for every neighbour it was never seen with, which the rarer
    // one, with fewer chances to be seen, escapes ("gán mãng" against "gán mảng").
    if (pair_twin == 0 && pair_written == 0) continue;
    out.twin_odds *= odds;
    // The figures shown are those of the neighbour that speaks most for the twin.
    if (odds > strongest && pair_twin > 0) {
      strongest = odds;
      out.neighbour = k;
      out.twin_count = pair_twin;
      out.written_count = pair_written;
    }
  }
  return out;
}

std::optional<double> TwinOddsBound(std::span<const WindowSyllable> window, std::size_t at,
                                    TextCode written_code, TextCode twin_code,
                                    const TextFrequencyIndex& text) {
  const std::uint32_t twin_count = TextCount(text, twin_code);
  const std::uint32_t written_count = TextCount(text, written_code);
  if (twin_count == 0 || written_count == 0) return std::nullopt;
  double bound = (twin_count + kUnigramPrior) / (written_count + kUnigramPrior);
  for (const bool before : {true, false}) {
    if (!HasNeighbour(window, at, before)) continue;
    const TextCode neighbour = window[before ? at - 1 : at + 1].text_code;
    const std::uint32_t pair_twin = before ? TextPairCount(text, neighbour, twin_code)
                                           : TextPairCount(text, twin_code, neighbour);
    if (pair_twin > 0) return std::nullopt;
    // Never seen beside the neighbour, the twin has for its chance there the part of the
    // neighbour's share that its discounts free, and the written form at least as much of its
    // own; a neighbour seen with neither form is left out, as a factor of 1.
    const double most = (Freed(text, twin_code, before) / twin_count) /
                        (Freed(text, written_code, before) / written_count);
    bound *= std::max(most, 1.0);
  }
  return bound * (1 + kRounding);
}

bool TwinOddsMayExceed(std::span<const WindowSyllable> window, std::size_t at,
                       TextCode written_code, TextCode twin_code, const TextFrequencyIndex& text,
                       double odds) {
  const std::uint32_t written_count = TextCount(text, written_code);
  if (TextCount(text, twin_code) != 0 || written_count == 0) return true;
  // A twin never seen has the neighbour's share for its chance beside it, and the written form
  // at least the part of that share that its discounts free: each neighbour multiplies the odds
  // by at most seen / freed, which is at least 1, as a neighbour left out does.
  double bound = kUnigramPrior / (written_count + kUnigramPrior);
  for (const bool before : {true, false}) {
    if (!HasNeighbour(window, at, before)) continue;
    bound *= written_count / Freed(text, written_code, before);
  }
  return bound > odds * (1 - kRounding);
}

Text CountedForm(const TextWeighing& weighed, std::span<const WindowSyllable> window,
                 std::size_t at, TextView form) {
  if (!weighed.neighbour) return Text(form);
  const Text neighbour(window[*weighed.neighbour].syllable.folded);
  return *weighed.neighbour < at ? neighbour + ' ' + Text(form) : Text(form) + ' ' + neighbour;
}

}  // namespace vantole
