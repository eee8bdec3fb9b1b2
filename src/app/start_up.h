// Start-up, run once before the first key, and the orderly way out on F10.
#pragma once

#include "console/dos_file.h"
#include "dict/dictionary.h"

namespace vantole {

// Sets the text mode, tests the adapter, loads the font and the dictionary from DataFile() and
// draws the title line and the window; refuses to start (exit code 1) when it cannot.
void StartUp(Dictionary& dictionary);
[[noreturn]] void ShutDown();

// Reads both font sections from the head of the file and loads the one for the adapter; a font
// cut short is refused with the bell, a message and exit code 1.
void InstallFont(DosFile& file);

TextView TitleLine();
// The window below the title line, in which the program works.
void SetQueryWindow();

}  // namespace vantole
