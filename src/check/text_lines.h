// Walking a text line by line.
#pragma once

#include <cstddef>
#include <string_view>

namespace vantole {

// The length of the line end at `at` in `text`: 2 for CR LF, 1 for LF or a CR alone (old Mac
// files), 0 when no line ends there.
inline std::size_t LineEndAt(std::string_view text, std::size_t at) {
  if (text[at] == '\n') return 1;
  if (text[at] != '\r') return 0;
  return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// Calls `visit(line, number)` for each line of `text`, without its line end, numbered from 1;
// a last line without a line end counts, an empty text has no line.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    visit(text.substr(start, end - start), ++number);
    start = end == text.size() ? end : end + LineEndAt(text, end);
  }
}

}  // namespace vantole
