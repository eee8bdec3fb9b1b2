// The data file that start-up opens: "vantole.dat" in the current folder unless the program's
// entry chose another before start-up.
#pragma once

#include <string>

namespace vantole {

void UseDataFile(std::string path);
const std::string& DataFile();

}  // namespace vantole
