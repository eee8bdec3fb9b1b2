// Syllable codes: a syllable split into its initial consonant class and its rhyme, and back.
#pragma once

#include <compare>

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

struct SplitSyllable {
  int initial_class;  // 0 (no initial) to 27
  TextView rest;      // the rhyme, inside the syllable
};

SplitSyllable SplitInitial(TextView syllable);

// Plain byte order: bytes as unsigned numbers, a leading part before the longer text.
std::strong_ordering CompareBytes(TextView a, TextView b);

// The rhyme's 1-based index in the table, or 0 when the table does not hold it.
int FindRhyme(const RhymeTable& rhymes, TextView rhyme);

// 0 when the syllable's rhyme is not in the table.
SyllableCode EncodeSyllable(const RhymeTable& rhymes, TextView syllable);

// A code whose rhyme index the table does not hold gives its initial alone.
Text DecodeSyllable(const RhymeTable& rhymes, SyllableCode code);

}  // namespace vantole
