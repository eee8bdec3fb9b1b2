// Shows the virtual screen on the terminal through curses: only the cells that changed, at the
// top left, or a notice while the terminal is too small for it.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "console/screen.h"
#include "terminal/frame.h"

namespace vantole {

class CursesDisplay {
 public:
  CursesDisplay();  // curses must be running; NO_COLOR draws as on a monochrome terminal

  void Draw(const Screen& screen);
  // Takes the terminal's new size; the next Draw draws everything afresh.
  void Resize();
  // True while the terminal cannot hold the screen (and shows the notice instead).
  bool TooSmall() const;

 private:
  void DrawNotice();
  void DrawCell(CellPlace place, const Cell& cell);
  // The colour pair for `colors`, made on first use; 0 when the terminal has no more.
  short PairOf(Colors colors);

  bool colors_;  // the terminal has them and the user has not asked for none
  bool default_colors_ = false;
  std::optional<Frame> drawn_;
  bool notice_shown_ = false;
  std::map<std::pair<short, short>, short> pairs_;
};

}  // namespace vantole
