// The last syllables of the phrase being read, each with its dictionary code.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "check/evidence_index.h"
#include "check/line_scan.h"

namespace vantole {

// A syllable of the phrase, kept past the scan of its line.
struct ScannedSyllable {
  Text written;       // DisplayCharset, as written
  Text folded;        // the same in lower case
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
  Text key;  // syllable.folded with its tone placed as the index keeps it (PlacementKey)
};

// The syllables are the first `size` slots; the slots past them are kept for their strings'
// storage, which the next syllables reuse in place of making their own.
struct PhraseWindow {
  std::vector<WindowSyllable> slots;
  std::size_t size = 0;
  std::size_t unjudged = 0;  // index of the first syllable not judged yet

  std::span<const WindowSyllable> syllables() const { return {slots.data(), size}; }
};

}  // namespace vantole
