/*
 * Turns syllables into 16-bit codes and back. Encoding takes off the longest initial that matches,
 * looks up the rest in the rhyme table by binary search and packs class and index together;
 * decoding joins the letters of both parts. The search relies on the table's rhymes standing in
 * CompareBytes order.
 */
#include "dict/syllable.h"

#include <algorithm>

namespace vantole {

using syllable_detail::kDigraphInitials;
using syllable_detail::kFirstDigraphClass;
using syllable_detail::kSingleInitials;
using syllable_detail::kTrigraphClass;
using syllable_detail::kTrigraphInitial;

SplitSyllable SplitInitial(TextView syllable) {
  // Tested before the digraphs, or "ngh" would split into "ng" and a rest starting with h.
  if (syllable.starts_with(kTrigraphInitial)) return {kTrigraphClass, syllable.substr(3)};
  if (syllable.size() >= 2) {
    // An occurrence at an odd offset straddles two digraphs ("hg"), so it is none.
    const std::size_t at = kDigraphInitials.find(syllable.substr(0, 2));
    if (at != TextView::npos && at % 2 == 0) {
      // "ng" is found at 16, so its class is 16 / 2 + 1 + 16 = 25.
      return {static_cast<int>(at / 2) + 1 + kFirstDigraphClass, syllable.substr(2)};
    }
  }
  // A leading y stays in the rhyme.
  if (!syllable.empty() && syllable[0] != 'y') {
    const std::size_t at = kSingleInitials.find(syllable[0]);
    if (at != TextView::npos) return {static_cast<int>(at) + 1, syllable.substr(1)};
  }
  return {0, syllable};
}

std::strong_ordering CompareBytes(TextView a, TextView b) {
  const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (x != a.end() && y != b.end()) return static_cast<Code>(*x) <=> static_cast<Code>(*y);
  return a.size() <=> b.size();
}

int FindRhyme(const RhymeTable& rhymes, TextView rhyme) {
  int lo = 1;
  int hi = RhymeCount(rhymes);
  if (!rhymes.firsts.empty()) {
    // A rhyme shares its first byte with a few dozen at most: the search is among those.
    const std::size_t key = FirstByteKey(rhyme);
    lo = rhymes.firsts[key];
    // The next key's start less one: a key without rhymes gives hi = lo - 1, and the loop is
    // skipped.
    hi = rhymes.firsts[key + 1] - 1;
  }
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const std::strong_ordering order = CompareBytes(Rhyme(rhymes, mid), rhyme);
    if (order == 0) return mid;
    if (order < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return 0;
}

SyllableCode EncodeSyllable(const RhymeTable& rhymes, TextView syllable) {
  const SplitSyllable split = SplitInitial(syllable);
  const int index = FindRhyme(rhymes, split.rest);
  if (index == 0) return 0;
  // Class 25 with rhyme 3 gives 25 * 2048 + 3 = 51203.
  return MakeSyllableCode(split.initial_class, index);
}

Text DecodeSyllable(const RhymeTable& rhymes, SyllableCode code) {
  const SyllableLetters letters = DecodeSyllableLetters(rhymes, code);
  return Text(letters.initial) += letters.rhyme;
}

}  // namespace vantole
