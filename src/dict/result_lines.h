// The lines a lookup answers with, as a line of 80 characters holds them: the window draws them,
// vantole-lookup prints them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/control_codes.h"
#include "text/text.h"

namespace vantole {

inline constexpr int kLineWidth = 80;

// Characters written at a cursor as the console writes them: each code one character, the line
// wrapped right after its 80th; a backspace moves back one character, never past the first,
// without erasing; a carriage return goes to the first character, a line feed down one line in
// the same column; a bell draws nothing and is counted. A data file's syllables may hold any
// code, and are written as the screen would write them.
class ResultLines {
 public:
  void Write(Code code) {
    // Most codes are glyphs added at the line's end, short of its 80th character.
    if (code > kCarriageReturn && column_ + 1 < kWidth && AtLineEnd()) {
      characters_ += static_cast<char>(code);
      ++column_;
      return;
    }
    WriteCode(code);
  }
  void Write(TextView text);
  void EndLine();  // a carriage return, then a line feed
  // No lines, the cursor at the start; the memory is kept for the next lines.
  void Clear() {
    characters_.clear();
    ends_.clear();
    column_ = 0;
    bells_ = 0;
  }

  // The lines that the cursor has left, in order; the one it is on is not yet among them.
  std::size_t size() const { return ends_.size(); }
  TextView operator[](std::size_t line) const {
    const std::size_t begin = line == 0 ? 0 : ends_[line - 1];
    return TextView(characters_).substr(begin, ends_[line] - begin);
  }
  int bells() const { return bells_; }

 private:
  static constexpr std::size_t kWidth = kLineWidth;

  void WriteCode(Code code);  // Write, for every code and column
  void LineFeed();
  bool AtLineEnd() const { return LineStart() + column_ == characters_.size(); }
  std::size_t LineStart() const { return ends_.empty() ? 0 : ends_.back(); }

  Text characters_;                  // the lines one after another, the cursor's last
  std::vector<std::uint32_t> ends_;  // where each left line ends in characters_
  std::size_t column_ = 0;           // 0-based, in the cursor's line
  int bells_ = 0;
};

}  // namespace vantole
