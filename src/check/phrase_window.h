// The last syllables of the phrase being read, each with its dictionary code.
#pragma once

#include <cstddef>
#include <vector>

#include "check/evidence_index.h"
#include "check/line_scan.h"

namespace vantole {

// A syllable of the phrase. Its letters stay in the checker's ScannedLine while it is in the
// window.
struct ScannedSyllable {
  TextView written;   // DisplayCharset, as written
  TextView folded;    // the same in lower case
  bool joined;        // ties it to the syllable before it in the window
  bool marked;        // a letter carries hỏi or ngã
  std::size_t begin;  // offsets of its first byte and past its last in the line as written
  std::size_t end;
};

struct WindowSyllable {
  ScannedSyllable syllable;
  std::size_t line_offset;  // of the line's first byte in the checked text
  SyllableCode code;        // in the dictionary, 0 when it lacks the syllable
  SyllableCode text_code;   // in the reference text's counts (TextIndexOf), 0 when they lack it
  TextView key;  // syllable.folded with its tone placed as the index keeps it (PlaceKeyIn)
};

struct PhraseWindow {
  std::vector<WindowSyllable> syllables;
  std::size_t unjudged = 0;  // index of the first syllable not judged yet
};

}  // namespace vantole
