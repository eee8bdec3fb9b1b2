// What the terminal shows of the virtual screen, and which cells must be drawn again.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "console/screen.h"

namespace vantole {

using Frame = std::array<ScreenRow, kScreenRows>;

struct CellPlace {
  int column;  // 1-based, as on the screen
  int row;
  friend bool operator==(CellPlace, CellPlace) = default;
};

Frame FrameOf(const Screen& screen);

// The cells of `frame` that differ from `drawn`, row by row; all of them when nothing is drawn.
std::vector<CellPlace> ChangedCells(const std::optional<Frame>& drawn, const Frame& frame);

}  // namespace vantole
