// Console fonts in the PSF formats (versions 1 and 2) with their Unicode tables.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantole {

// A console font is a few kilobytes; this bounds what a compressed one may unpack to.
inline constexpr std::size_t kMaxFontBytes = 1 << 20;

struct PsfFont {
  int width = 8;
  int height = 0;  // scan lines of a glyph
  int bytes_per_glyph = 0;
  std::vector<std::uint8_t> glyphs;  // glyph after glyph
  std::map<char32_t, int> glyph_of;  // a character's glyph, from the Unicode table

  std::span<const std::uint8_t> Glyph(int index) const {
    return std::span(glyphs).subspan(static_cast<std::size_t>(index * bytes_per_glyph),
                                     static_cast<std::size_t>(bytes_per_glyph));
  }
};

// Parses a font's bytes; SourceError, naming `name`, when they are no PSF font with a Unicode
// table. Sequences of several characters in the table are passed over: only single characters
// name a glyph.
PsfFont ParsePsfFont(std::string_view bytes, const std::string& name);

// Reads and parses a font file, gzip-compressed or plain.
PsfFont ReadPsfFont(const std::string& path);

}  // namespace vantole
