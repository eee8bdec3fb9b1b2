// Whole expected screens for the tests: rows of UTF-8 text, each filled out to 80 columns.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace vantole {

// The 25 rows, the given ones first, the rest blank: compare with TestMachine::UntrimmedRows.
inline std::vector<std::string> ExpectedScreen(std::vector<std::string> rows) {
  rows.resize(kScreenRows);
  for (std::string& row : rows) {
    int characters = 0;
    for (const char byte : row) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    row.append(static_cast<std::size_t>(kScreenColumns - characters), ' ');
  }
  return rows;
}

}  // namespace vantole
