// Tokens that a reader would not read as Vietnamese prose: URLs, e-mail addresses and code.
#pragma once

#include <span>

#include "check/char_class.h"

namespace vantole {

// Whether `core`, a blank-free token stripped of its leading and trailing punctuation, is a URL,
// an e-mail address or code-like: anything but letters, digits, hyphens and apostrophes inside
// it (://, @, ., _, /, =, ...), letters run into digits (mp3), or a capital after a small
// letter (camelCase).
bool IsAbstainedToken(std::span<const LineChar> core);

}  // namespace vantole
