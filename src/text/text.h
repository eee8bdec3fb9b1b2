// Text of the program: byte strings whose bytes are DisplayCharset codes, one byte a column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantole {

using Code = std::uint8_t;
using Text = std::string;
using TextView = std::string_view;

inline Code CodeAt(TextView text, std::size_t index) {
  return static_cast<Code>(text[index]);
}

}  // namespace vantole
