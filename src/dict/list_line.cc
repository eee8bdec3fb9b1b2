/*
 * Builds compound items and writes them to the console, wrapping by a column the caller keeps
 * between calls.
 */
#include "dict/list_line.h"

#include "console/console.h"
#include "text/control_codes.h"

namespace vantole {

namespace {

constexpr int kLineWidth = 80;

}  // namespace

Text CompoundItem(TextView first, TextView second) {
  Text item;
  item.reserve(first.size() + second.size() + 3);
  item.append(first).append(" ").append(second).append(", ");
  return item;
}

void PlaceItem(TextView item, int& column) {
  const int length = static_cast<int>(item.size());
  // The item's closing blank counts: from column 70, 9 characters stay, while 10 wrap and leave
  // column at 13.
  if (column + length < kLineWidth) {
    column += length;
  } else {
    WriteLine();
    WriteText("   ");
    column = length + kListIndent;
  }
  WriteText(item);
}

void EndList() {
  WriteChar(kBackspace);
  WriteChar(kBackspace);
  WriteChar(' ');
  WriteLine();
}

}  // namespace vantole
