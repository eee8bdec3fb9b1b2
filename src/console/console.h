// The console services: text output, keys and sound, on the running machine.
#pragma once

#include "console/colors.h"
#include "text/text.h"

namespace vantole {

void SetTextMode(int mode);  // always 3: 80 x 25 colour, the built-in font, the screen cleared
void SetWindow(int left, int top, int right, int bottom);
void ClearWindow();
void MoveCursor(int column, int row);  // window-relative
void SetTextColor(int color);
void SetBackColor(int color);
void WriteText(TextView text);
void WriteChar(Code code);
void WriteLine();  // 13 then 10

bool KeyWaiting();
// A key with a character gives it; one without gives 0, and the next call its scan code.
Code ReadKeyCode();

void SoundOn(int hertz);
void Pause(int milliseconds);
void SoundOff();

void SetBreakChecking(bool on);

}  // namespace vantole
