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
// With Shift, Ctrl or Alt: F2 to F10 follow F1's code, F12 follows F11's.
inline constexpr Code kShiftF1 = 0x54, kCtrlF1 = 0x5E, kAltF1 = 0x68;
inline constexpr Code kShiftF11 = 0x87, kCtrlF11 = 0x89, kAltF11 = 0x8B;
inline constexpr Code kCtrlHome = 0x77, kCtrlUp = 0x8D, kCtrlPgUp = 0x84, kCtrlLeft = 0x73,
                      kCtrlRight = 0x74, kCtrlEnd = 0x75, kCtrlDown = 0x91, kCtrlPgDn = 0x76,
                      kCtrlIns = 0x92, kCtrlDel = 0x93;
inline constexpr Code kAltCursorOffset = 0x50;  // Alt with a cursor key: its own code plus this
// Alt with the first key of each letter row (Q, A, Z): the others of the row follow.
inline constexpr Code kAltQ = 0x10, kAltA = 0x1E, kAltZ = 0x2C;
inline constexpr Code kAlt1 = 0x78, kAlt0 = 0x81;  // Alt-2 to Alt-9 follow Alt-1
inline constexpr Code kCtrlAt = 0x03;  // Ctrl-@ (Ctrl-2), whose character 0 the PC does not give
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
