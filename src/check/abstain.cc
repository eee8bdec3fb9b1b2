/*
 * Judges a token in one pass, comparing each character with the one before it.
 */
#include "check/abstain.h"

#include "check/letter_codes.h"

namespace vantole {

bool IsAbstainedToken(std::span<const LineChar> core) {
  const LetterCodes& letters = Letters();
  // Stands for no neighbour at the start.
  CharClass previous = CharClass::kBlank;
  bool previous_small = false;
  for (const LineChar& c : core) {
    if (c.kind == CharClass::kOther || c.kind == CharClass::kBlank) return true;
    if ((IsLetterKind(c.kind) && previous == CharClass::kDigit) ||
        (c.kind == CharClass::kDigit && IsLetterKind(previous))) {
      return true;
    }
    const bool upper = c.letter != 0 && letters.is_upper[c.letter];
    if (upper && previous_small) return true;
    // Characters without a letter code, such as hyphens, reset this, and only direct neighbours
    // count: "iPhone" is abstained from, "a-B" is not.
    previous_small = c.letter != 0 && !upper;
    previous = c.kind;
  }
  return false;
}

}  // namespace vantole
