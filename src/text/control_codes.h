// The control codes that the console acts on and the keys that deliver them.
#pragma once

#include "text/text.h"

namespace vantole {

inline constexpr Code kBell = 7;
inline constexpr Code kBackspace = 8;  // also the Backspace key
inline constexpr Code kLineFeed = 10;
inline constexpr Code kCarriageReturn = 13;
inline constexpr Code kEnter = 13;  // the Enter key delivers a carriage return
inline constexpr Code kEscape = 27;

}  // namespace vantole
