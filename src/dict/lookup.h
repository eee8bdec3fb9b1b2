// What the dictionary holds of a word: for each form, its own entries and the compounds that end
// in it from other syllables' entries; the lookup of a word and its twin as lines.
#pragma once

#include <array>
#include <cstddef>

#include "dict/console_line.h"
#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// Writes the compounds whose second syllable is `code`, as other syllables' lists of compounds
// starting with them hold them, from every block in table order. They continue the list left open
// at `column` (3 when none is), and the list is ended. True when a compound was written.
bool ListReverseCompounds(const Dictionary& dictionary, TextView word, SyllableCode code,
                          int column, ConsoleLine& lines);

// Writes the form's entries, then the compounds that end in it; false when there was nothing to
// write.
bool ListWord(const Dictionary& dictionary, TextView form, ConsoleLine& lines);

// The spellings whose entries the lookup of a form lists: the form itself and, with both
// placements, the other placement of its tone where the two rules place it apart (hỏa, hoả).
struct LookedUpSpellings {
  LookedUpSpellings(TextView form, bool both_placements);
  LookedUpSpellings(const LookedUpSpellings&) = delete;  // the second spelling views `other`
  LookedUpSpellings& operator=(const LookedUpSpellings&) = delete;

  const TextView* begin() const { return spellings.data(); }
  const TextView* end() const { return spellings.data() + count; }

  Text other;                         // the other placement's letters, a word's few: no allocation
  std::array<TextView, 2> spellings;  // the form where it lies, and `other`
  std::size_t count = 1;
};

// The form's part of a lookup: a line end, then the entries and compounds of its spellings, or
// the message that it has none, ended on a fresh line.
void ListForm(const Dictionary& dictionary, TextView form, bool both_placements,
              ConsoleLine& lines);

// The lookup of Enter: the parts of the word and then of its twin, or for a word without a hỏi
// or ngã vowel the message that says so, on a line of its own. Every line is ended.
void LookUpWord(const Dictionary& dictionary, TextView word, bool both_placements,
                ConsoleLine& lines);

}  // namespace vantole
