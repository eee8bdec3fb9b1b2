// What the checker knows of a spelling: its codes in the dictionary and in the reference text.
#pragma once

#include "check/syllable_codes.h"

namespace vantole {

// What the checker looks up for each syllable it reads, in one probe: its codes, and for a hỏi
// or ngã syllable those of its twin (the spelling with the other mark), which the judging asks
// for.
struct SpellingFacts {
  SyllableCodes codes;
  SyllableCodes twin;
};

}  // namespace vantole
