// A small data file, fonts and all, for running the vantole-check binary in tests.
#pragma once

#include <string>
#include <vector>

namespace vantole {

// The bytes of the data file that vantole-data builds from the word list `words` (UTF-8), with
// no definitions and blank fonts.
std::string FixtureDataFile(const std::vector<std::string>& words);

}  // namespace vantole
