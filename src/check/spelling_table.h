// Lower-case syllables and their codes, in an open-addressing hash table: the checker looks up
// every syllable of the text.
#pragma once

#include <cstdint>
#include <vector>

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// No Vietnamese syllable has more letters (nghiêng has 7), so a spelling fits in one word.
inline constexpr std::size_t kMaxSpellingLetters = 8;

// Key and code side by side: a lookup that finds its spelling reads one cache line.
struct SpellingSlot {
  std::uint64_t key;  // a spelling's bytes; 0 for an empty slot
  SyllableCode code;
};

struct SpellingTable {
  std::vector<SpellingSlot> slots;
  std::size_t size = 0;
};

// Makes room for `count` spellings at once, sparing the table's growth step by step.
void ReserveSpellings(SpellingTable& table, std::size_t count);

// Adds or replaces a spelling of 1 to kMaxSpellingLetters letters; longer ones are left out.
void AddSpelling(SpellingTable& table, TextView spelling, SyllableCode code);

// The spelling that a key of the table stands for.
Text SpellingOfKey(std::uint64_t key);

// The code of `spelling`, or 0 when the table does not hold it.
SyllableCode FindSpelling(const SpellingTable& table, TextView spelling);

}  // namespace vantole
