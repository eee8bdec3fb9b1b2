// What the checker knows of a spelling: its codes in the dictionary and in the reference text.
#pragma once

#include "dict/syllable_code.h"

namespace vantole {

struct SyllableCodes {
  SyllableCode dictionary = 0;  // 0 when the dictionary lacks the spelling
  SyllableCode text = 0;        // TextIndexOf's code, 0 when the text lacks it
};

inline bool IsKnown(SyllableCodes codes) {
  return codes.dictionary != 0 || codes.text != 0;
}

// What the checker looks up for each syllable it reads, in one probe: its codes, and for a hỏi
// or ngã syllable those of its twin (the spelling with the other mark), which the judging asks
// for.
struct SpellingFacts {
  SyllableCodes codes;
  SyllableCodes twin;
};

}  // namespace vantole
