// The layout of "vantole.dat", named here once: the font sections, the limits of the rhyme and
// block sections, the entry header, and the two byte orders of its numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vantole {

// Two font sections of 256 glyphs each, one byte a line: 14 lines for EGA, then 16 for VGA.
inline constexpr int kGlyphCount = 256;
inline constexpr int kShortFontLines = 14;
inline constexpr int kTallFontLines = 16;
inline constexpr std::size_t kFont14Bytes = kGlyphCount * kShortFontLines;
inline constexpr std::size_t kFont16Bytes = kGlyphCount * kTallFontLines;
inline constexpr std::size_t kFontSectionsBytes = kFont14Bytes + kFont16Bytes;

// The rhyme section: a count and a text size (little-endian), then each rhyme as a length byte
// and its letters.
inline constexpr int kMaxRhymeCount = 2047;
inline constexpr std::size_t kMaxRhymeLetters = 255;
inline constexpr std::size_t kMaxRhymeTextBytes = 0xFFFF;

// The block section: a count byte, then each block as a key letter, a size (little-endian) and
// its entries.
inline constexpr int kBlockSlots = 20;
// The walks keep their position in 16 signed bits and must reach the size + 1.
inline constexpr int kMaxBlockSize = 32766;

// An entry: a header byte (kind in bits 7 and 6, the count of listed codes below), the head code
// and the listed codes, every code high byte first.
inline constexpr std::size_t kEntryHeadBytes = 3;
inline constexpr int kMaxListedCount = 63;

// Counts and sizes are little-endian, syllable codes big-endian.
inline void AppendLittleEndian16(std::string& out, std::size_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

inline void AppendBigEndian16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value >> 8);
  out += static_cast<char>(value & 0xFF);
}

inline std::uint16_t LittleEndian16(std::uint8_t low, std::uint8_t high) {
  return static_cast<std::uint16_t>(low | high << 8);
}

inline std::uint16_t BigEndian16(std::uint8_t high, std::uint8_t low) {
  return static_cast<std::uint16_t>(high << 8 | low);
}

}  // namespace vantole
