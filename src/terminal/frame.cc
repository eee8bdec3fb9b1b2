/*
 * Copies the virtual screen into a frame and finds where two frames differ, turning 1-based screen
 * places into 0-based array indices.
 */
#include "terminal/frame.h"

namespace vantole {

Frame FrameOf(const Screen& screen) {
  Frame frame;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      frame[row - 1][column - 1] = screen.At(column, row);
    }
  }
  return frame;
}

std::vector<CellPlace> ChangedCells(const std::optional<Frame>& drawn, const Frame& frame) {
  std::vector<CellPlace> changed;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = frame[row - 1][column - 1];
      // The test for an absent frame comes first, so it is never dereferenced.
      if (!drawn || (*drawn)[row - 1][column - 1] != cell) changed.push_back({column, row});
    }
  }
  return changed;
}

}  // namespace vantole
