// Keys as the keyboard delivers them: a character, or a key without one and its PC scan code.
#pragma once

#include <cstdint>

#include "text/text.h"

namespace vantole {

struct Key {
  bool extended = false;  // no character: `code` is the scan code
  Code code = 0;
  friend bool operator==(Key, Key) = default;
};

namespace scan {
inline constexpr Code kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F, kF6 = 0x40,
                      kF7 = 0x41, kF8 = 0x42, kF9 = 0x43, kF10 = 0x44, kF11 = 0x85, kF12 = 0x86;
inline constexpr Code kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kLeft = 0x4B, kRight = 0x4D,
                      kEnd = 0x4F, kDown = 0x50, kPgDn = 0x51, kIns = 0x52, kDel = 0x53;
}  // namespace scan

inline constexpr Key Plain(Code c) {
  return {false, c};
}
inline constexpr Key Extended(Code scan_code) {
  return {true, scan_code};
}

// What the keyboard buffer holds for a Ctrl-Break, as on the PC: no character, no scan code.
inline constexpr Key kBreakKey = Plain(0);

}  // namespace vantole
