// The hardware operations of the program itself: the adapter tests, the font installation from
// the data file, the cursor shape, and the beep.
#pragma once

#include "console/dos_file.h"

namespace vantole {

bool HasVga();
bool HasEga();
// Reads both font sections from the head of the file and loads the one for the adapter; a font
// cut short is refused with the bell, a message and exit code 1.
void InstallFont(DosFile& file);
void SetCursorShape();
void Beep(int hertz);

}  // namespace vantole
