// Walking a text line by line.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace vantole {

// The length of the line end at `at` in `text`: 2 for CR LF, 1 for LF or a CR alone (old Mac
// files), 0 when no line ends there.
inline std::size_t LineEndAt(std::string_view text, std::size_t at) {
  if (text[at] == '\n') return 1;
  if (text[at] != '\r') return 0;
  return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// The offset of the first CR or LF at or after `from`, or the size of `text`. The LF first, then
// a CR before it, each by memchr, which reads many bytes at a time: CRs are few.
inline std::size_t FindLineEnd(std::string_view text, std::size_t from) {
  if (from >= text.size()) return text.size();
  const char* const start = text.data();
  const auto offset_of = [&](const void* found, std::size_t otherwise) {
    return found == nullptr ? otherwise
                            : static_cast<std::size_t>(static_cast<const char*>(found) - start);
  };
  const std::size_t lf =
      offset_of(std::memchr(start + from, '\n', text.size() - from), text.size());
  return offset_of(std::memchr(start + from, '\r', lf - from), lf);
}

// Calls `visit(line, number)` for each line of `text`, without its line end, numbered from 1;
// a last line without a line end counts, an empty text has no line.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = FindLineEnd(text, start);
    visit(text.substr(start, end - start), ++number);
    start = end == text.size() ? end : end + LineEndAt(text, end);
  }
}

}  // namespace vantole
