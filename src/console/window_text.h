// What a lookup left in the console window, as UTF-8 lines.
#pragma once

#include <string>

#include "console/screen.h"

namespace vantole {

// The rows that scrolled off the window's top, then the window's rows, each without its
// trailing blanks and ended by "\n"; empty rows at the start and the end are left out.
std::string WindowText(const Screen& screen);

}  // namespace vantole
