// Weighing a hỏi/ngã syllable against its twin by how often each occurs in running text, alone
// and beside the neighbours it has here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "check/phrase_window.h"
#include "check/text_frequency_index.h"
#include "text/text.h"

namespace vantole {

struct TextWeighing {
  // How many times likelier the twin is than the written form here, as the ratio of their
  // estimated probabilities, beside the neighbours seen with either; above 1 the twin is the
  // likelier.
  double twin_odds = 1;
  // What the figures rest on: the syllable alone, or with the neighbour (its place in the
  // window) whose pair counts say most, and how often each form occurs so.
  std::optional<std::size_t> neighbour;
  std::uint32_t twin_count = 0;
  std::uint32_t written_count = 0;
};

TextWeighing WeighByText(std::span<const WindowSyllable> window, std::size_t at,
                         TextCode written_code, TextCode twin_code, const TextFrequencyIndex& text);

// How likely the syllable of `code` is at window[at], with its neighbours there,
// up to a factor that all spellings share: WeighByText's twin_odds is the twin's over the
// written form's, less the neighbours seen with neither.
double ChanceHere(std::span<const WindowSyllable> window, std::size_t at, TextCode code,
                  const TextFrequencyIndex& text);

// The syllable's share of all text, a count of one more so that no chance is nil: the chance of a
// neighbour never seen beside a form is spread by it.
double ShareOf(const TextFrequencyIndex& text, TextCode syllable);

// Whether WeighByText's twin_odds may come above `odds` here. False only where the text never
// holds the twin, as for most twins, and the written form's counts alone, with no pair looked
// up, keep the odds below `odds`.
bool TwinOddsMayExceed(std::span<const WindowSyllable> window, std::size_t at,
                       TextCode written_code, TextCode twin_code, const TextFrequencyIndex& text,
                       double odds);

// A bound above WeighByText's twin_odds here from the twin's pair counts alone, where the text
// holds both forms and never the twin beside either neighbour, as for most twins that it holds:
// the written form's pairs, the likelier looked up at length, are left alone. None elsewhere.
std::optional<double> TwinOddsBound(std::span<const WindowSyllable> window, std::size_t at,
                                    TextCode written_code, TextCode twin_code,
                                    const TextFrequencyIndex& text);

// `form`, lower case, at window[at] as the weighing counted it: alone or with its neighbour.
Text CountedForm(const TextWeighing& weighed, std::span<const WindowSyllable> window,
                 std::size_t at, TextView form);

}  // namespace vantole
