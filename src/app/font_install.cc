/*
 * Loads the font for the adapter through the video BIOS, leaving the file past both font sections.
 */
#include "app/font_install.h"

#include <array>

#include "console/adapter.h"
#include "console/console.h"
#include "console/refusal.h"
#include "console/video_bios.h"
#include "dict/data_file_format.h"
#include "text/display_literal.h"

namespace vantole {

void InstallFont(DosFile& file) {
  const int height = HasVga() ? kTallFontLines : kShortFontLines;
  const std::size_t font_size = height == kTallFontLines ? kFont16Bytes : kFont14Bytes;
  std::array<std::uint8_t, kFont16Bytes> glyphs{};
  std::size_t delivered = ReadTolerant(file, std::span(glyphs).first(kFont14Bytes));
  // On VGA this read overwrites the first section, and delivered then counts the second.
  if (height == kTallFontLines) delivered = ReadTolerant(file, glyphs);
  if (delivered != font_size) {
    WriteChar(7);
    RefuseToStart("Unable to read EGA/VGA font file. Program terminated."_dc);
  }
  {
    const FarBuffer lease(glyphs);
    Registers registers;
    // INT 10h loads 256 glyphs starting at code 0: height in BH, block 0 in BL, pointer in ES:BP.
    registers.ax = 0x1110;
    registers.bx = static_cast<std::uint16_t>(height << 8);
    registers.cx = 0x0100;
    registers.dx = 0x0000;
    registers.es = lease.segment();
    registers.bp = lease.offset();
    CallVideoBios(registers);
  }
  SetCursorShape();
  // Passes over the second section, so the next read starts at the dictionary.
  if (height == kShortFontLines) ReadTolerant(file, glyphs);
}

}  // namespace vantole
