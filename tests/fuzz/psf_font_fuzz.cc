// Any bytes as a console font: parsed, then made into both font sections of the data file. Every
// input must give sections of the right size or be refused with a SourceError.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "builder/font_section.h"
#include "builder/psf_font.h"
#include "builder/source_error.h"
#include "dict/data_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantole;
  try {
    const PsfFont font =
        ParsePsfFont(std::string_view(reinterpret_cast<const char*>(data), size), "font.psf");
    for (const int lines : {kShortFontLines, kTallFontLines}) {
      if (BuildFontSection(font, lines, "font.psf").size() !=
          kGlyphCount * static_cast<std::size_t>(lines)) {
        std::abort();
      }
    }
  } catch (const SourceError&) {
  }
  return 0;
}
