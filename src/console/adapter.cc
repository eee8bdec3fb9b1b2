/*
 * Questions the video BIOS by loading registers, calling it and reading the answer from the same
 * registers.
 */
#include "console/adapter.h"

#include "console/console.h"
#include "console/video_bios.h"

namespace vantole {

bool HasVga() {
  Registers registers;
  registers.ax = 0x1A00;
  CallVideoBios(registers);
  return registers.al() == 0x1A &&
         (registers.bl() == kAnalogueMonochromeDisplay || registers.bl() == kAnalogueColourDisplay);
}

bool HasEga() {
  Registers registers;
  registers.ax = 0x1200;
  registers.bx = 0x0010;
  CallVideoBios(registers);
  // BL went in as 0x10, so finding it changed is the sign of an EGA or better.
  return registers.bl() != 0x10;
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
