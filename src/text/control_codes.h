// The control codes that the console acts on, the keys that deliver them, and those a terminal
// sends besides.
#pragma once

#include "text/text.h"

namespace vantole {

inline constexpr Code kCtrlC = 3;  // from a terminal: the break, never a character
inline constexpr Code kBell = 7;
inline constexpr Code kBackspace = 8;  // also the Backspace key
inline constexpr Code kLineFeed = 10;
inline constexpr Code kCarriageReturn = 13;
inline constexpr Code kEnter = 13;  // the Enter key delivers a carriage return
inline constexpr Code kCancel = 24;
inline constexpr Code kSubstitute = 26;
inline constexpr Code kEscape = 27;
inline constexpr Code kDelete = 127;  // what most terminals send for the Backspace key

}  // namespace vantole
