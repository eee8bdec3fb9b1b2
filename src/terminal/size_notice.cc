#include "terminal/size_notice.h"

#include "console/screen.h"

namespace vantole {

std::vector<std::string> SizeNotice(int columns, int rows) {
  if (columns >= kScreenColumns && rows >= kScreenRows) return {};
  const std::string needed = std::to_string(kScreenColumns) + " x " + std::to_string(kScreenRows);
  const std::string found = std::to_string(columns) + " x " + std::to_string(rows);
  // Short lines, so that even a very small terminal shows the sizes.
  return {"vantole needs a terminal", "of " + needed + ";", "this one is " + found + ".",
          "Please enlarge it,", "or press Ctrl-C to quit."};
}

}  // namespace vantole
