/*
 * Keeps a grid of text cells, with a window, a cursor and current colours that writing works from.
 * Row numbers go through row_order_ to the stored rows, so a full-width scroll moves indices
 * instead of cells. The cursor is held in screen coordinates counted from 1, while MoveCursor
 * takes window-relative ones. Changes to the picture or the cursor raise version_.
 */
#include "console/screen.h"
#include "text/control_codes.h"

#include <algorithm>

namespace vantole {

namespace {

bool FitsScreen(const Window& w) {
  return 1 <= w.left && w.left <= w.right && w.right <= kScreenColumns && 1 <= w.top &&
         w.top <= w.bottom && w.bottom <= kScreenRows;
}

}  // namespace

Screen::Screen() {
  Reset();
}

void Screen::Reset() {
  for (ScreenRow& row : rows_) row.fill(Cell{});
  for (std::size_t row = 0; row < row_order_.size(); ++row) {
    row_order_[row] = static_cast<std::uint8_t>(row);
  }
  window_ = Window{};
  colors_ = Colors{};
  cursor_column_ = 1;
  cursor_row_ = 1;
  reached_row_ = 1;
  blanked_window_ = window_;
  blanked_colors_ = colors_;
  scrolled_.clear();
  ++version_;
}

void Screen::SetWindow(const Window& window) {
  // A window that does not fit the screen is ignored, as the text console does.
  if (!FitsScreen(window)) return;
  window_ = window;
  cursor_column_ = window_.left;
  cursor_row_ = window_.top;
  reached_row_ = std::max(reached_row_, cursor_row_);
  ++version_;
}

void Screen::ClearWindow() {
  // Rows below reached_row_ are still blank only if the last clear had the same window and
  // colours. Then a clear after output down to row 4 of a window of rows 1 to 25 blanks rows 1 to
  // 4; otherwise it blanks all 25.
  const bool rest_blank = window_ == blanked_window_ && colors_ == blanked_colors_;
  const int last_row = rest_blank ? std::min(reached_row_, window_.bottom) : window_.bottom;
  BlankRow(window_.top);
  const ScreenRow& blank = Row(window_.top);
  for (int row = window_.top + 1; row <= last_row; ++row) {
    std::copy(blank.begin() + window_.left - 1, blank.begin() + window_.right,
              rows_[row_order_[row - 1]].begin() + window_.left - 1);
  }
  cursor_column_ = window_.left;
  cursor_row_ = window_.top;
  reached_row_ = window_.top;
  blanked_window_ = window_;
  blanked_colors_ = colors_;
  ++version_;
}

void Screen::MoveCursor(int column, int row) {
  // With a window of columns 10 to 20, column 5 gives 14, and column 30 gives 39, held to 20.
  cursor_column_ = std::clamp(window_.left + column - 1, window_.left, window_.right);
  cursor_row_ = std::clamp(window_.top + row - 1, window_.top, window_.bottom);
  reached_row_ = std::max(reached_row_, cursor_row_);
  ++version_;
}

void Screen::SetTextColor(Color color) {
  colors_.text = color;
  ++version_;
}

void Screen::SetBackColor(Color color) {
  colors_.back = color;
  ++version_;
}

bool Screen::PutCode(Code code) {
  switch (code) {
    case kBell:
      // True tells the caller to ring; nothing on the screen changed, so version_ stays as it is.
      return true;
    case kBackspace:
      if (cursor_column_ > window_.left) --cursor_column_;
      break;
    case kCarriageReturn:
      cursor_column_ = window_.left;
      break;
    case kLineFeed:
      LineFeed();
      break;
    default:
      CellAt(cursor_column_, cursor_row_) = Cell{code, colors_};
      // The wrap comes right after the last column is written, not at the next glyph, so a
      // full-width line followed by a line end leaves an empty row.
      if (++cursor_column_ > window_.right) {
        cursor_column_ = window_.left;
        LineFeed();
      }
      break;
  }
  ++version_;
  return false;
}

void Screen::LineFeed() {
  if (cursor_row_ < window_.bottom) {
    ++cursor_row_;
    reached_row_ = std::max(reached_row_, cursor_row_);
    return;
  }
  // The row is copied before the scroll overwrites it, at full screen width even when the window
  // is narrower.
  scrolled_.push_back(Row(window_.top));
  if (window_.left == 1 && window_.right == kScreenColumns) {
    // For rows 3 to 5 the indices 2, 3, 4 become 3, 4, 2: the old top row's storage comes round to
    // the bottom, where BlankRow clears it.
    std::rotate(row_order_.begin() + window_.top - 1, row_order_.begin() + window_.top,
                row_order_.begin() + window_.bottom);
  } else {
    for (int row = window_.top; row < window_.bottom; ++row) {
      for (int column = window_.left; column <= window_.right; ++column) {
        CellAt(column, row) = CellAt(column, row + 1);
      }
    }
  }
  BlankRow(window_.bottom);
}

void Screen::BlankRow(int row) {
  ScreenRow& cells = rows_[row_order_[row - 1]];
  std::fill(cells.begin() + window_.left - 1, cells.begin() + window_.right, Cell{' ', colors_});
}

// Checked: callers compute these coordinates, and a wrong one must not reach outside the cells.
const Cell& Screen::At(int column, int row) const {
  return Row(row).at(column - 1);
}

const ScreenRow& Screen::Row(int row) const {
  return rows_[row_order_.at(row - 1)];
}

void Screen::Set(int column, int row, const Cell& cell) {
  rows_[row_order_.at(row - 1)].at(column - 1) = cell;
  reached_row_ = std::max(reached_row_, row);
  ++version_;
}

// Unchecked, unlike At and Set, so it is only for coordinates already held within the window.
Cell& Screen::CellAt(int column, int row) {
  return rows_[row_order_[row - 1]][column - 1];
}

// Gives the rows scrolled off since the last Reset, oldest first, then those now in the window;
// ClearWindow does not add the rows it wipes.
std::vector<ScreenRow> Screen::WindowTranscript() const {
  std::vector<ScreenRow> transcript = scrolled_;
  for (int row = window_.top; row <= window_.bottom; ++row) transcript.push_back(Row(row));
  return transcript;
}

}  // namespace vantole
