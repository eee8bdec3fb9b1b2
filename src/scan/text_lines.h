// Walking a text line by line.
#pragma once

#include <algorithm>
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
// time up to the word that holds one, as memchr finds one byte only.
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

// FindLineEnd for one text, asked again and again: a text without a CR, as most are, has its
// lines end at each LF, which memchr finds fastest.
class LineEnds {
 public:
  explicit LineEnds(std::string_view text)
      : text_(text), has_cr_(text.find('\r') != std::string_view::npos) {}

  std::size_t From(std::size_t from) const {
    return has_cr_ ? FindLineEnd(text_, from) : std::min(text_.find('\n', from), text_.size());
  }

 private:
  std::string_view text_;
  bool has_cr_;
};

// Calls `visit(line, number)` for each line of `text`, without its line end, numbered from 1;
// a last line without a line end counts, an empty text has no line.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
  std::size_t number = 0;
  const LineEnds ends(text);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = ends.From(start);
    visit(text.substr(start, end - start), ++number);
    start = end == text.size() ? end : end + LineEndAt(text, end);
  }
}

}  // namespace vantole
