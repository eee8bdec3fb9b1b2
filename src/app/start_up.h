// Start-up, run once before the first key, and the orderly way out on F10.
#pragma once

#include "dict/dictionary.h"

namespace vantole {

// Sets the text mode, tests the adapter, loads the font and the dictionary from DataFile() and
// draws the title line and the window; refuses to start (exit code 1) when it cannot.
void StartUp(Dictionary& dictionary);
[[noreturn]] void ShutDown();

TextView TitleLine();

}  // namespace vantole
