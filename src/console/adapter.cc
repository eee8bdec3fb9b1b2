#include "console/adapter.h"

#include <array>

#include "console/console.h"
#include "console/refusal.h"
#include "console/video_bios.h"
#include "text/display_literal.h"

namespace vantole {

namespace {

constexpr std::size_t kShortFontSize = 14 * 256;
constexpr std::size_t kTallFontSize = 16 * 256;

}  // namespace

bool HasVga() {
  Registers registers;
  registers.ax = 0x1A00;
  CallVideoBios(registers);
  return registers.al() == 0x1A && (registers.bl() == 0x07 || registers.bl() == 0x08);
}

bool HasEga() {
  Registers registers;
  registers.ax = 0x1200;
  registers.bx = 0x0010;
  CallVideoBios(registers);
  return registers.bl() != 0x10;
}

void InstallFont(DosFile& file) {
  const int height = HasVga() ? 16 : 14;
  const std::size_t font_size = static_cast<std::size_t>(height) * 256;
  std::array<std::uint8_t, kTallFontSize> glyphs{};
  std::size_t delivered = ReadTolerant(file, std::span(glyphs).first(kShortFontSize));
  if (height == 16) delivered = ReadTolerant(file, glyphs);
  if (delivered != font_size) {
    WriteChar(7);
    RefuseToStart("Unable to read EGA/VGA font file. Program terminated."_dc);
  }
  {
    const FarBuffer lease(glyphs);
    Registers registers;
    registers.ax = 0x1110;
    registers.bx = static_cast<std::uint16_t>(height << 8);
    registers.cx = 0x0100;
    registers.dx = 0x0000;
    registers.es = lease.segment();
    registers.bp = lease.offset();
    CallVideoBios(registers);
  }
  SetCursorShape();
  if (height == 14) ReadTolerant(file, glyphs);
}

void SetCursorShape() {
  Registers registers;
  registers.ax = 0x0100;
  registers.cx = 0x0607;
  CallVideoBios(registers);
}

void Beep(int hertz) {
  SoundOn(hertz);
  Pause(50);
  SoundOff();
}

}  // namespace vantole
