// Which cells the terminal must draw again, and the notice for a terminal that is too small.
#include "terminal/frame.h"

#include <gtest/gtest.h>

#include "terminal/size_notice.h"

namespace vantole {
namespace {

// With no earlier frame there is nothing to compare against, so even a blank screen is drawn in
// full, from the first cell to the last.
TEST(ChangedCells, AreEveryCellWhenNothingIsDrawnYet) {
  const Screen screen;
  const std::vector<CellPlace> changed = ChangedCells(std::nullopt, FrameOf(screen));
  ASSERT_EQ(changed.size(), std::size_t{kScreenColumns * kScreenRows});
  EXPECT_EQ(changed.front(), (CellPlace{1, 1}));
  EXPECT_EQ(changed.back(), (CellPlace{kScreenColumns, kScreenRows}));
}

TEST(ChangedCells, AreTheCellsWhoseCodeOrColoursChanged) {
  Screen screen;
  const Frame drawn = FrameOf(screen);
  EXPECT_TRUE(ChangedCells(drawn, drawn).empty());
  // The bottom cell is set before the upper one, yet the expected list has (3, 2) first: the order
  // follows the screen, not the calls.
  screen.Set(80, 25, {'x', {}});
  // Still a blank, so this cell differs by its colours alone.
  screen.Set(3, 2, {' ', {Color::kBlack, Color::kCyan}});
  screen.Set(1, 1, {' ', {}});  // the same as before
  EXPECT_EQ(ChangedCells(drawn, FrameOf(screen)),
            (std::vector<CellPlace>{{3, 2}, {kScreenColumns, kScreenRows}}));
}

struct SizeCase {
  int columns, rows;
  bool notice;
};

class SizeNoticeFor : public testing::TestWithParam<SizeCase> {};

// The lines are joined so that a size may stand on any of them. A screen that is large enough must
// give no text at all.
TEST_P(SizeNoticeFor, NamesTheSizeNeededAndFound) {
  const auto [columns, rows, notice] = GetParam();
  std::string text;
  for (const std::string& line : SizeNotice(columns, rows)) text += line + "\n";
  if (!notice) {
    EXPECT_EQ(text, "");
    return;
  }
  EXPECT_NE(text.find("80 x 25"), std::string::npos) << text;
  EXPECT_NE(text.find(std::to_string(columns) + " x " + std::to_string(rows)), std::string::npos)
      << text;
}

// 80 x 25 is the smallest size without a notice; 80 x 24 and 79 x 25 each miss it by one, in rows
// and in columns.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeNoticeFor,
                         testing::Values(SizeCase{80, 25, false}, SizeCase{200, 60, false},
                                         SizeCase{80, 24, true}, SizeCase{79, 25, true},
                                         SizeCase{20, 5, true}));

}  // namespace
}  // namespace vantole
