// The last syllables of the phrase being read, each with its dictionary code.
#pragma once

#include <cstddef>
#include <vector>

#include "check/evidence_index.h"
#include "check/line_scan.h"

namespace vantole {

struct WindowSyllable {
  ScannedSyllable syllable;  // its `joined` ties it to the syllable before it in the window
  std::size_t line_offset;   // of the line's first byte in the checked text
  SyllableCode code;
};

struct PhraseWindow {
  std::vector<WindowSyllable> syllables;
  std::size_t unjudged = 0;  // index of the first syllable not judged yet
};

}  // namespace vantole
