// Which lines need composing to NFC: most Vietnamese text is NFC already.
#pragma once

namespace vantole {

// Whether NFC leaves the character alone next to any other such character: ASCII, U+0080 to
// U+02FF, the Vietnamese letters U+1EA0 to U+1EF9 and the punctuation U+2010 to U+205E. A line
// of nothing else is NFC already.
inline bool IsPlainlyComposed(char32_t c) {
  return c < 0x300 || (c >= 0x1EA0 && c <= 0x1EF9) || (c >= 0x2010 && c <= 0x205E);
}

}  // namespace vantole
