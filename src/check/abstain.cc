#include "check/abstain.h"

#include "check/char_class.h"
#include "check/letter_codes.h"
#include "text/utf8.h"

namespace vantole {

bool IsAbstainedToken(std::string_view core) {
  CharClass previous = CharClass::kBlank;
  bool previous_small = false;
  for (std::size_t i = 0; i < core.size();) {
    const Utf8Step step = DecodeUtf8(core, i);
    i += step.length;
    const CharClass now = ClassOf(step.character);
    if (now == CharClass::kOther || now == CharClass::kBlank) return true;
    if ((IsLetterKind(now) && previous == CharClass::kDigit) ||
        (now == CharClass::kDigit && IsLetterKind(previous))) {
      return true;
    }
    const Code letter = LetterOf(step.character);
    if (letter != 0 && Letters().is_upper[letter] && previous_small) return true;
    previous_small = letter != 0 && !Letters().is_upper[letter];
    previous = now;
  }
  return false;
}

}  // namespace vantole
