// Walking a text line by line.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The offset of the first CR or LF at or after `from`, or the size of `text`. Eight bytes at a
// time up to the word that holds one, as lines are short for memchr's start-up.
inline std::size_t FindLineEnd(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighs = 0x8080808080808080;
  const auto has_zero_byte = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighs; };
  for (; from + 8 <= text.size(); from += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + from, 8);
    if (has_zero_byte(word ^ (kOnes * '\n')) != 0 || has_zero_byte(word ^ (kOnes * '\r')) != 0) {
      break;
    }
  }
  while (from < text.size() && text[from] != '\n' && text[from] != '\r') ++from;
  return from;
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
