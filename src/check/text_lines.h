// Walking a text line by line.
#pragma once

#include <cstddef>
#include <string_view>

namespace vantole {

// Calls `visit(line, number)` for each line of `text`, without its line end, numbered from 1;
// a last line without a line end counts, an empty text has no line.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    visit(text.substr(start, end - start), ++number);
    start = end + 1;
  }
}

}  // namespace vantole
