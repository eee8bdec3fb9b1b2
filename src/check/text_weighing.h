// Weighing a hỏi/ngã syllable against its twin by how often each occurs in running text, alone
// and beside the neighbours it has here.
#pragma once

#include <cstdint>
#include <span>

#include "check/phrase_window.h"
#include "check/text_frequency_index.h"
#include "text/text.h"

namespace vantole {

struct TextWeighing {
  // How much likelier the twin is than the written form here, as a natural logarithm of the
  // ratio of their estimated probabilities; above 0 the twin is the likelier.
  double twin_margin = 0;
  // What the figures rest on: the syllable alone, or with the neighbour whose pair counts say
  // most, lower case, and how often each occurs.
  Text counted_twin;
  Text counted_written;
  std::uint32_t twin_count = 0;
  std::uint32_t written_count = 0;
};

// `written_code` and `twin_code` are the syllables' TextIndexOf.
TextWeighing WeighByText(std::span<const WindowSyllable> window, std::size_t at,
                         SyllableCode written_code, TextView twin, SyllableCode twin_code,
                         const TextFrequencyIndex& text);

}  // namespace vantole
