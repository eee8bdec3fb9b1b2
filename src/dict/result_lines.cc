/*
 * Applies console control codes and characters to lines kept one after another in one buffer, with
 * ends_ marking where each finished line stops. The column moves apart from the text, so after a
 * carriage return or a backspace new characters overwrite old ones.
 */
#include "dict/result_lines.h"

#include <algorithm>

namespace vantole {

void ResultLines::WriteCode(Code code) {
  switch (code) {
    case kBell:
      ++bells_;
      return;
    case kBackspace:
      if (column_ > 0) --column_;
      return;
    case kCarriageReturn:
      column_ = 0;
      return;
    case kLineFeed:
      LineFeed();
      return;
    default:
      break;
  }
  const std::size_t at = LineStart() + column_;
  if (at < characters_.size()) {
    characters_[at] = static_cast<char>(code);
  } else {
    // After a line feed the cursor may stand past the line's end: the columns before it are blank.
    characters_.resize(at, ' ');
    characters_ += static_cast<char>(code);
  }
  if (++column_ == kWidth) {
    column_ = 0;
    LineFeed();
  }
}

void ResultLines::Write(TextView text) {
  const bool glyphs = std::all_of(text.begin(), text.end(),
                                  [](char c) { return static_cast<Code>(c) > kCarriageReturn; });
  // Strictly below kWidth, so this append never reaches the column at which WriteCode wraps.
  if (glyphs && column_ + text.size() < kWidth && AtLineEnd()) {
    characters_ += text;
    column_ += text.size();
    return;
  }
  for (std::size_t i = 0; i < text.size(); ++i) Write(CodeAt(text, i));
}

// A line feed alone keeps the column; the carriage return is what starts the next line at column
// 0.
void ResultLines::EndLine() {
  Write(kCarriageReturn);
  Write(kLineFeed);
}

void ResultLines::LineFeed() {
  ends_.push_back(static_cast<std::uint32_t>(characters_.size()));
}

}  // namespace vantole
