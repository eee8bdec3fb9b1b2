// A font section of the data file: for each of the 256 codes of DisplayCharset the glyph of the
// character that the code stands for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builder/psf_font.h"

namespace vantole {

// 256 glyphs of `lines` bytes, code 0 first. A font of fewer lines is padded with blank lines at
// the bottom; codes that are no character get a blank glyph. SourceError, naming `name`, for a
// font that is not 8 dots wide, is too tall, or lacks a character of the set.
std::vector<std::uint8_t> BuildFontSection(const PsfFont& font, int lines, const std::string& name);

}  // namespace vantole
