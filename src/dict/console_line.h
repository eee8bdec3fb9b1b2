// The console's write rules over the line under the cursor, 80 characters wide: the lookup writes
// its lines through them, whether the window draws them or vantole-lookup prints them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "text/control_codes.h"
#include "text/text.h"

namespace vantole {

inline constexpr int kLineWidth = 80;

// Takes each line that the cursor leaves, its codes as they stand (trailing blanks too).
class LineSink {
 public:
  virtual void Leave(TextView line) = 0;

 protected:
  ~LineSink() = default;
};

// Characters written at a cursor as the console writes them: each code one character, the line
// wrapped right after its 80th; a backspace moves back one character, never past the first,
// without erasing; a carriage return goes to the first character, a line feed down one line in
// the same column; a bell draws nothing and is counted. A data file's syllables may hold any
// code, and are written as the screen would write them. A line once left is never written again,
// so only the cursor's line is kept.
class ConsoleLine {
 public:
  explicit ConsoleLine(LineSink& sink) : sink_(sink) {}

  void Write(Code code) {
    // Most codes are glyphs written on the line, short of its 80th character, or the backspaces
    // that take back a list's last comma.
    if (code > kCarriageReturn && column_ + 1 < kWidth && column_ <= size_) {
      line_[column_++] = static_cast<char>(code);
      size_ = std::max(size_, column_);
      return;
    }
    if (code == kBackspace) {
      if (column_ > 0) --column_;
      return;
    }
    WriteCode(code);
  }
  void Write(TextView text) { Write({text}); }
  // The texts one after another.
  void Write(std::initializer_list<TextView> texts) {
    // Glyphs added at the line's end, short of its 80th character, as most are: copied whole,
    // then taken back if a code was no glyph.
    std::size_t size = size_;
    for (const TextView text : texts) size += text.size();
    if (column_ == size_ && size < kWidth) {
      char* out = line_.data() + size_;
      Code least = 0xFF;
      for (const TextView text : texts) {
        for (std::size_t i = 0; i < text.size(); ++i) {
          out[i] = text[i];
          least = std::min(least, CodeAt(text, i));
        }
        out += text.size();
      }
      if (least > kCarriageReturn) {
        size_ = size;
        column_ = size;
        return;
      }
    }
    for (const TextView text : texts) WriteEach(text);
  }
  void EndLine() {  // a carriage return, then a line feed
    column_ = 0;
    LineFeed();
  }

  int bells() const { return bells_; }

 private:
  static constexpr std::size_t kWidth = kLineWidth;

  void WriteCode(Code code);      // Write, for the codes and columns it does not take itself
  void WriteEach(TextView text);  // each code by WriteCode's rules
  void LineFeed() {
    sink_.Leave(TextView(line_.data(), size_));
    size_ = 0;
  }

  std::array<char, kWidth> line_;
  std::size_t size_ = 0;    // characters on the cursor's line
  std::size_t column_ = 0;  // 0-based
  int bells_ = 0;
  LineSink& sink_;
};

}  // namespace vantole
