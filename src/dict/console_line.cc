#include "dict/console_line.h"

#include <algorithm>

namespace vantole {

void ConsoleLine::WriteCode(Code code) {
  switch (code) {
    case kBell:
      ++bells_;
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
  // After a line feed the cursor may stand past the line's end: the columns before it are blank.
  if (column_ > size_) std::fill(line_.begin() + size_, line_.begin() + column_, ' ');
  line_[column_] = static_cast<char>(code);
  size_ = std::max(size_, ++column_);
  if (column_ == kWidth) {
    column_ = 0;
    LineFeed();
  }
}

void ConsoleLine::WriteEach(TextView text) {
  for (std::size_t i = 0; i < text.size(); ++i) Write(CodeAt(text, i));
}

}  // namespace vantole
