#include "dict/syllable.h"

#include <algorithm>

#include "text/display_literal.h"

namespace vantole {

namespace {

constexpr TextView kSingleInitials = "bcdđghklmnrstvxy"_dc;
constexpr TextView kDigraphInitials = "chgighkhphqutrthngnh"_dc;
constexpr TextView kTrigraphInitial = "ngh"_dc;
constexpr int kFirstDigraphClass = 16;
constexpr int kTrigraphClass = 27;

}  // namespace

SplitSyllable SplitInitial(TextView syllable) {
  if (syllable.starts_with(kTrigraphInitial)) return {kTrigraphClass, syllable.substr(3)};
  if (syllable.size() >= 2) {
    // An occurrence at an odd offset straddles two digraphs ("hg"), so it is none.
    const std::size_t at = kDigraphInitials.find(syllable.substr(0, 2));
    if (at != TextView::npos && at % 2 == 0) {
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
  return MakeSyllableCode(split.initial_class, index);
}

Text DecodeSyllable(const RhymeTable& rhymes, SyllableCode code) {
  const int initial_class = InitialClassOf(code);
  const int index = RhymeIndexOf(code);
  Text syllable;
  if (initial_class >= kTrigraphClass) {
    syllable = kTrigraphInitial;
  } else if (initial_class > kFirstDigraphClass) {
    syllable = kDigraphInitials.substr(static_cast<std::size_t>(initial_class - 17) * 2, 2);
  } else if (initial_class > 0) {
    syllable = kSingleInitials.substr(static_cast<std::size_t>(initial_class - 1), 1);
  }
  if (index >= 1 && index <= RhymeCount(rhymes)) syllable += Rhyme(rhymes, index);
  return syllable;
}

}  // namespace vantole
