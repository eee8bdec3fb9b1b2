// The last syllables of the phrase being read, each with its dictionary code.
#pragma once

#include <cstddef>
#include <vector>

#include "check/evidence_index.h"
#include "scan/line_scan.h"

namespace vantole {

struct WindowSyllable {
  // In place, as the window's emplace_back makes it.
  WindowSyllable(const ScannedSyllable& scanned, std::size_t offset, DictionaryCode dictionary_code,
                 TextCode text_code_of, SyllableCodes twin_codes)
      : syllable(scanned),
        line_offset(offset),
        code(dictionary_code),
        text_code(text_code_of),
        twin(twin_codes) {}

  ScannedSyllable syllable;
  std::size_t line_offset;  // of the line's first byte in the checked text
  DictionaryCode code;
  TextCode text_code;
  // The twin's codes (SpellingFacts), for a spelling that the dictionary or the text knows.
  SyllableCodes twin;
};

struct PhraseWindow {
  std::vector<WindowSyllable> syllables;
  std::size_t unjudged = 0;  // index of the first syllable not judged yet
};

}  // namespace vantole
