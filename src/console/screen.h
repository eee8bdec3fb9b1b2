// The virtual 80 x 25 text screen: cells, the window, the cursor, the current colours, and the
// rules by which the console writes a code. It knows nothing of terminals.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "console/colors.h"
#include "text/control_codes.h"
#include "text/text.h"

namespace vantole {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

struct Cell {
  Code code = ' ';
  Colors colors;
  friend bool operator==(const Cell&, const Cell&) = default;
};

using ScreenRow = std::array<Cell, kScreenColumns>;

// Screen coordinates, 1-based, inclusive.
struct Window {
  int left = 1;
  int top = 1;
  int right = kScreenColumns;
  int bottom = kScreenRows;
  friend bool operator==(const Window&, const Window&) = default;
};

class Screen {
 public:
  Screen();

  // What the mode switch leaves: blanks in the default colours, the whole screen as the window,
  // the cursor at the top left, no rows scrolled off.
  void Reset();
  void SetWindow(const Window& window);  // cursor to its top left
  void ClearWindow();                    // blanks in the current colours; cursor to its top left
  void MoveCursor(int column, int row);  // window-relative, 1-based; clamped to the window
  void SetTextColor(Color color);
  void SetBackColor(Color color);

  // Writes one code at the cursor. 7 rings (returns true, draws nothing); 8 moves left unless at
  // the window's left edge; 13 goes to the left edge; 10 goes down, scrolling at the bottom;
  // every other code is a glyph. Past the right edge the cursor wraps to the next row.
  bool Put(Code code) {
    // Most codes are glyphs that land before the window's right edge: they take no call.
    if (code > kCarriageReturn && cursor_column_ < window_.right) {
      rows_[row_order_[cursor_row_ - 1]][cursor_column_ - 1] = Cell{code, colors_};
      ++cursor_column_;
      ++version_;
      return false;
    }
    return PutCode(code);
  }

  const Cell& At(int column, int row) const;  // screen coordinates, 1-based
  const ScreenRow& Row(int row) const;        // screen row, 1-based
  void Set(int column, int row, const Cell& cell);
  int CursorColumn() const { return cursor_column_; }  // screen coordinates
  int CursorRow() const { return cursor_row_; }
  const Window& window() const { return window_; }
  Colors colors() const { return colors_; }

  // Rows of the window that scrolled off its top, oldest first, since ForgetScrolledRows.
  const std::vector<ScreenRow>& ScrolledRows() const { return scrolled_; }
  void ForgetScrolledRows() { scrolled_.clear(); }
  // Everything the window has shown since ForgetScrolledRows: the rows that scrolled off, then
  // the window's rows as they are now.
  std::vector<ScreenRow> WindowTranscript() const;

  // Grows with every change, so that a renderer can tell that nothing changed.
  std::uint64_t Version() const { return version_; }

 private:
  bool PutCode(Code code);  // Put, for every code and column
  void LineFeed();
  void BlankRow(int row);  // the window's part of it, in the current colours
  Cell& CellAt(int column, int row);

  // Screen row r lies in rows_[row_order_[r - 1]]: a window as wide as the screen scrolls by
  // turning the order, not by copying its rows.
  std::array<ScreenRow, kScreenRows> rows_{};
  std::array<std::uint8_t, kScreenRows> row_order_{};
  Window window_;
  int cursor_column_ = 1;
  int cursor_row_ = 1;
  Colors colors_;
  // Below the lowest row that the cursor reached or a cell was set on since the window was last
  // blanked, its rows still hold those blanks, in those colours: a clear in the same window and
  // colours leaves them alone (a lookup of a few lines clears a few rows of 24).
  int reached_row_ = kScreenRows;
  Window blanked_window_;
  Colors blanked_colors_;
  std::vector<ScreenRow> scrolled_;
  std::uint64_t version_ = 0;
};

}  // namespace vantole
