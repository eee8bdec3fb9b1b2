/*
 * Lays the glyphs out in code order, one block of `lines` bytes a code, by looking up the
 * character that the code stands for and then its glyph in the font.
 */
#include "builder/font_section.h"

#include <algorithm>
#include <cstdio>

#include "builder/source_error.h"
#include "dict/data_file_format.h"
#include "text/letter_table.h"
#include "text/utf8.h"

namespace vantole {

std::vector<std::uint8_t> BuildFontSection(const PsfFont& font, int lines,
                                           const std::string& name) {
  // The section has one byte for a line of a glyph, hence exactly eight dots.
  if (font.width != 8) {
    throw SourceError(name + ": glyphs are " + std::to_string(font.width) + " dots wide, not 8");
  }
  if (font.height > lines) {
    throw SourceError(name + ": glyphs of " + std::to_string(font.height) +
                      " lines do not fit in " + std::to_string(lines));
  }
  // Starting from zeros leaves codes without a character blank with no further work.
  std::vector<std::uint8_t> section(kGlyphCount * static_cast<std::size_t>(lines), 0);
  for (int code = 0; code < kGlyphCount; ++code) {
    const std::optional<char32_t> character = UnicodeOf(static_cast<Code>(code));
    if (!character) continue;
    const auto glyph = font.glyph_of.find(*character);
    if (glyph == font.glyph_of.end()) {
      char number[16];
      std::snprintf(number, sizeof number, "U+%04X ", static_cast<unsigned>(*character));
      std::string shown = number;
      AppendUtf8(shown, *character);
      throw SourceError(name + ": no glyph for " + shown + " (code " + std::to_string(code) + ")");
    }
    const auto rows = font.Glyph(glyph->second);
    // With 16 lines, code 65 starts at byte 1040; the height check above keeps a glyph out of the
    // next block.
    std::ranges::copy(rows, section.begin() + code * lines);
  }
  return section;
}

}  // namespace vantole
