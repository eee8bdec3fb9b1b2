// Reading a data file of the real disk whole, fonts included, with the loader's own checks: the
// tools' and the benchmarks' way in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dict/dictionary.h"
#include "dict/load.h"

namespace vantole {

struct LoadedDataFile {
  std::vector<std::uint8_t> fonts;  // the 14-line font, then the 16-line font
  Dictionary dictionary;
};

// nullopt when the file loaded and passed the checks; otherwise one line on what is wrong.
Damage ReadDataFile(const std::string& path, LoadedDataFile& loaded);

}  // namespace vantole
