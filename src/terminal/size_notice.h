// The notice shown in place of the screen while the terminal is too small for it.
#pragma once

#include <string>
#include <vector>

namespace vantole {

// The lines that ask for a larger terminal when columns x rows cannot hold the screen; empty when
// it can.
std::vector<std::string> SizeNotice(int columns, int rows);

}  // namespace vantole
