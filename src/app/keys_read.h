// Reading whole keys: a character, Esc, or an extended key with its scan code.
#pragma once

#include "text/text.h"

namespace vantole {

enum class KeyKind { kEscape = 0, kPlain = 1, kExtended = 2 };

struct KeyRead {
  Code code;
  KeyKind kind;
};

// Waits for one key; an extended key is taken whole, scan code included.
KeyRead ReadKeyKind();
void WaitForKey();

}  // namespace vantole
