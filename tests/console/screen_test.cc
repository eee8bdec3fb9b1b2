// The write rules of the console on the bare screen.
#include "console/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantole {
namespace {

struct WriteCase {
  const char* name;
  Window window;
  // Relative to the window, while the expected cursor below is in screen coordinates: with kBox,
  // column 2 and row 1 mean screen column 12 and row 6.
  int column, row;  // window-relative start
  std::string codes;
  int cursor_column, cursor_row;  // screen coordinates after
};

class WriteRules : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteRules, LeaveTheCursorWhereTheConsoleWould) {
  const WriteCase& c = GetParam();
  Screen screen;
  // The window goes first, because MoveCursor counts from its top left corner.
  screen.SetWindow(c.window);
  screen.MoveCursor(c.column, c.row);
  for (const char code : c.codes) screen.Put(static_cast<Code>(code));
  EXPECT_EQ(screen.CursorColumn(), c.cursor_column);
  EXPECT_EQ(screen.CursorRow(), c.cursor_row);
}

const Window kFull{};
const Window kLower{1, 2, 80, 25};
// Left, top, right, bottom: ten columns, 11 to 20, by three rows, 6 to 8.
const Window kBox{11, 6, 20, 8};

// A glyph in the last column moves the cursor on at once. In kBox, x at relative column 9 lands in
// screen column 19 and y in 20, then the cursor is at column 11 of row 7. For the same reason 80
// glyphs in kLower already lead from row 2 to row 3, and the line end after them goes on to row 4.
INSTANTIATE_TEST_SUITE_P(
    Console, WriteRules,
    testing::Values(WriteCase{"BackspaceMovesLeft", kFull, 5, 1, "\b\b", 3, 1},
                    WriteCase{"BackspaceStopsAtTheLeftEdge", kBox, 2, 1, "\b\b\b", 11, 6},
                    WriteCase{"CarriageReturnGoesToTheLeftEdge", kBox, 7, 2, "\r", 11, 7},
                    WriteCase{"LineFeedKeepsTheColumn", kLower, 7, 1, "\n", 7, 3},
                    WriteCase{"LineFeedOnTheLastRowStays", kLower, 7, 24, "\n", 7, 25},
                    WriteCase{"BellDoesNotMove", kFull, 4, 4, "\a", 4, 4},
                    WriteCase{"GlyphAdvances", kFull, 1, 1, "ab", 3, 1},
                    WriteCase{"LastColumnWrapsAtOnce", kBox, 9, 1, "xy", 11, 7},
                    WriteCase{"FullLineThenLineEndLeavesAnEmptyRow", kLower, 1, 1,
                              std::string(80, 'x') + "\r\n", 1, 4},
                    WriteCase{"WrapOnTheLastRowScrolls", kBox, 10, 3, "z", 11, 8}),
    [](const testing::TestParamInfo<WriteCase>& param_info) { return param_info.param.name; });

// Both ends are included, and columns and rows count from 1 as in Screen::At.
std::string RowCodes(const Screen& screen, int row, int from, int to) {
  std::string codes;
  for (int column = from; column <= to; ++column)
    codes += static_cast<char>(screen.At(column, row).code);
  return codes;
}

// The cursor steps back onto the b, which stays until another glyph is written over it.
TEST(Screen, BackspaceErasesNothing) {
  Screen screen;
  for (const char code : std::string("ab\b")) screen.Put(static_cast<Code>(code));
  EXPECT_EQ(RowCodes(screen, 1, 1, 3), "ab ");
}

TEST(Screen, BellRingsAndDrawsNothing) {
  Screen screen;
  // Put returns true for the bell alone; the a then lands in the first cell, so the bell did not
  // move the cursor.
  EXPECT_TRUE(screen.Put(7));
  EXPECT_FALSE(screen.Put('a'));
  EXPECT_EQ(screen.At(1, 1).code, 'a');
}

// The four are 7, 8, 10 and 13. The string is built from a list because a literal would end at its
// leading 0, and its 22 codes fit in one row, so no wrap disturbs the comparison.
TEST(Screen, ControlCodesOtherThanTheFourAreGlyphs) {
  Screen screen;
  const std::string codes = {0,  1,  2,  3,  4,  5,  6,  9,  11, 12,  16,
                             17, 18, 19, 20, 21, 25, 27, 28, 29, 127, '\xFF'};
  for (const char code : codes) EXPECT_FALSE(screen.Put(static_cast<Code>(code)));
  EXPECT_EQ(RowCodes(screen, 1, 1, static_cast<int>(codes.size())), codes);
}

TEST(Screen, ScrollMovesOnlyTheWindow) {
  Screen screen;
  screen.Set(5, 5, {'L', {}});   // left of the window
  screen.Set(21, 6, {'R', {}});  // right of it
  screen.Set(11, 9, {'B', {}});  // below it
  screen.SetWindow(kBox);
  screen.SetTextColor(Color::kCyan);
  screen.SetBackColor(Color::kBlack);
  // The words fill rows 6, 7 and 8. The third line feed comes on the last row and scrolls once, so
  // mid moves to row 6, low to row 7, and row 8 becomes blank in the current colours.
  for (const char code : std::string("top\r\nmid\r\nlow\r\n")) screen.Put(static_cast<Code>(code));
  EXPECT_EQ(RowCodes(screen, 6, 11, 13), "mid");
  EXPECT_EQ(RowCodes(screen, 7, 11, 13), "low");
  EXPECT_EQ(screen.At(11, 8), (Cell{' ', {Color::kCyan, Color::kBlack}}));
  EXPECT_EQ(screen.At(5, 5).code, 'L');
  EXPECT_EQ(screen.At(21, 6).code, 'R');
  EXPECT_EQ(screen.At(11, 9).code, 'B');
  ASSERT_EQ(screen.ScrolledRows().size(), 1u);
  // A scrolled row is kept at full screen width and indexed from 0: index 10 is column 11, where
  // the window starts, and index 20 is column 21, outside it.
  EXPECT_EQ(screen.ScrolledRows()[0][10].code, 't');
  EXPECT_EQ(screen.ScrolledRows()[0][20].code, 'R');
}

// A window as wide as the screen scrolls by reordering its rows: the rows above and below it,
// and every later write, read and reset, must still find the cells where the screen shows them.
TEST(Screen, AFullWidthScrollKeepsEveryRowInPlace) {
  Screen screen;
  screen.Set(1, 1, {'A', {}});    // above the window
  screen.Set(80, 25, {'Z', {}});  // below it
  screen.SetWindow({1, 2, 80, 24});
  screen.SetBackColor(Color::kBlue);
  for (int line = 0; line < 30; ++line) {
    for (const char code : std::to_string(line) + "\r\n") screen.Put(static_cast<Code>(code));
  }
  EXPECT_EQ(screen.At(1, 1).code, 'A');
  EXPECT_EQ(screen.At(80, 25).code, 'Z');
  EXPECT_EQ(RowCodes(screen, 2, 1, 2), "8 ");  // lines 8 to 29 fill rows 2 to 23
  EXPECT_EQ(RowCodes(screen, 23, 1, 2), "29");
  EXPECT_EQ(screen.At(1, 24), (Cell{' ', {Color::kDefault, Color::kBlue}}));
  ASSERT_EQ(screen.ScrolledRows().size(), 8u);
  EXPECT_EQ(screen.ScrolledRows()[7][0].code, '7');
  // Writes through Set and reads back through Row, so both must agree on where row 23 is after the
  // reordering.
  screen.Set(3, 23, {'x', {}});
  EXPECT_EQ(screen.Row(23)[2].code, 'x');
  screen.Reset();
  for (int row = 1; row <= kScreenRows; ++row) EXPECT_EQ(screen.Row(row), ScreenRow{}) << row;
}

TEST(Screen, GlyphsTakeTheColoursOfTheirWrite) {
  Screen screen;
  screen.SetTextColor(Color::kBlack);
  screen.SetBackColor(Color::kCyan);
  screen.Put('a');
  screen.SetTextColor(Color::kCyan);
  screen.SetBackColor(Color::kBlack);
  screen.Put('b');
  EXPECT_EQ(screen.At(1, 1).colors, (Colors{Color::kBlack, Color::kCyan}));
  EXPECT_EQ(screen.At(2, 1).colors, (Colors{Color::kCyan, Color::kBlack}));
  // The colours belong to the write, so a cell not yet written keeps the defaults although the
  // current colours have changed.
  EXPECT_EQ(screen.At(3, 1).colors, Colors{});
}

TEST(Screen, ClearWindowPaintsOnlyTheWindow) {
  Screen screen;
  screen.Put('t');
  screen.SetWindow(kLower);
  screen.SetBackColor(Color::kBlack);
  // Moves the cursor away from the corner, so that its return to column 1 of row 2 can only come
  // from the clear.
  screen.MoveCursor(4, 4);
  screen.ClearWindow();
  EXPECT_EQ(screen.At(1, 1).code, 't');
  EXPECT_EQ(screen.At(80, 25).colors.back, Color::kBlack);
  EXPECT_EQ(screen.At(80, 1).colors.back, Color::kDefault);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 2);
}

// A clear leaves alone the rows that still hold its last blanks: whatever was shown since, and in
// whatever window and colours, every cell of the window is blank in the current colours after it.
TEST(Screen, ClearWindowBlanksEveryRowShownSinceTheLastClear) {
  // Each history changes something between two clears: a glyph far down, the colours, a direct
  // Set, a write made through another window, a scroll, or a clear of its own with a write after
  // it. The second matters because rows already blank still carry the old background.
  const std::vector<std::function<void(Screen&)>> histories = {
      [](Screen& s) { s.MoveCursor(3, 20), s.Put('x'); },
      [](Screen& s) { s.Put('x'), s.SetBackColor(Color::kBlue); },
      [](Screen& s) {
        s.Set(5, 24, Cell{'x', {}});
      },
      [](Screen& s) {
        s.SetWindow({1, 25, 80, 25}), s.Put('x'), s.SetWindow(kLower);
      },
      [](Screen& s) {
        for (int line = 0; line < 30; ++line) s.Put('x'), s.Put('\n');
      },
      [](Screen& s) { s.MoveCursor(1, 24), s.Put('x'), s.ClearWindow(), s.Put('y'); },
  };
  for (std::size_t i = 0; i < histories.size(); ++i) {
    SCOPED_TRACE(i);
    Screen screen;
    screen.SetWindow(kLower);
    screen.ClearWindow();
    // The first clear leaves blanks that the second may skip; the history in between decides which
    // rows no longer qualify.
    histories[i](screen);
    screen.ClearWindow();
    for (int row = kLower.top; row <= kLower.bottom; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        ASSERT_EQ(screen.At(column, row), (Cell{' ', screen.colors()})) << column << ", " << row;
      }
    }
  }
}

// Relative 2, 3 in kBox is column 11 + 2 - 1 = 12 and row 6 + 3 - 1 = 8. A column of 99 stops at
// the right edge, 20, and a row of 0 at the top, 6.
TEST(Screen, MoveCursorIsWindowRelativeAndClamped) {
  Screen screen;
  screen.SetWindow(kBox);
  screen.MoveCursor(2, 3);
  EXPECT_EQ(screen.CursorColumn(), 12);
  EXPECT_EQ(screen.CursorRow(), 8);
  screen.MoveCursor(99, 0);
  EXPECT_EQ(screen.CursorColumn(), 20);
  EXPECT_EQ(screen.CursorRow(), 6);
}

TEST(Screen, VersionGrowsOnEveryChange) {
  Screen screen;
  std::uint64_t seen = screen.Version();
  // Moves the mark up at each call, so every check covers just the one change made since the check
  // before.
  const auto grew = [&] {
    const bool up = screen.Version() > seen;
    seen = screen.Version();
    return up;
  };
  screen.Put('a');
  EXPECT_TRUE(grew());
  // Backspace changes no cell, only the cursor, and this too must count as a change, as must a new
  // text colour.
  screen.Put('\b');
  EXPECT_TRUE(grew());
  screen.MoveCursor(3, 3);
  EXPECT_TRUE(grew());
  screen.SetTextColor(Color::kRed);
  EXPECT_TRUE(grew());
  // The a is still in this cell, so the empty cell really replaces something.
  screen.Set(1, 1, {});
  EXPECT_TRUE(grew());
  screen.Reset();
  EXPECT_TRUE(grew());
}

}  // namespace
}  // namespace vantole
