// Small PSF fonts made by the tests: glyph g is drawn from g, and the table names for glyph g
// the character of DisplayCharset code g.
#pragma once

#include <cstdint>
#include <string>

#include "text/letter_table.h"
#include "text/utf8.h"

namespace vantole {

inline std::uint8_t TestGlyphRow(int glyph, int row) {
  return static_cast<std::uint8_t>(glyph * 7 + row + 1);
}

// Version 1, 256 glyphs; each glyph's table entry also holds a sequence, which names nothing.
inline std::string Psf1Bytes(int height) {
  std::string bytes = {0x36, 0x04, 0x02 | 0x04, static_cast<char>(height)};
  for (int glyph = 0; glyph < 256; ++glyph) {
    for (int row = 0; row < height; ++row) bytes += static_cast<char>(TestGlyphRow(glyph, row));
  }
  const auto put16 = [&](unsigned value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
  };
  for (int glyph = 0; glyph < 256; ++glyph) {
    if (const auto character = UnicodeOf(static_cast<Code>(glyph))) put16(*character);
    put16(0xFFFE);
    put16('e'), put16(0x0301);  // a sequence: e and a combining acute
    put16(0xFFFF);
  }
  return bytes;
}

// Version 2, 256 glyphs, UTF-8 table.
inline std::string Psf2Bytes(int height) {
  std::string bytes;
  const auto put32 = [&](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  put32(0x864AB572), put32(0), put32(32), put32(1), put32(256);
  put32(static_cast<std::uint32_t>(height)), put32(static_cast<std::uint32_t>(height)), put32(8);
  for (int glyph = 0; glyph < 256; ++glyph) {
    for (int row = 0; row < height; ++row) bytes += static_cast<char>(TestGlyphRow(glyph, row));
  }
  for (int glyph = 0; glyph < 256; ++glyph) {
    if (const auto character = UnicodeOf(static_cast<Code>(glyph))) AppendUtf8(bytes, *character);
    bytes += '\xFE';
    bytes += "a";
    bytes += '\xFF';
  }
  return bytes;
}

}  // namespace vantole
