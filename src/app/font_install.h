// Installing the font from the head of the data file.
#pragma once

#include "console/dos_file.h"

namespace vantole {

// Reads both font sections from the head of the file and loads the one for the adapter; a font
// cut short is refused with the bell, a message and exit code 1.
void InstallFont(DosFile& file);

}  // namespace vantole
