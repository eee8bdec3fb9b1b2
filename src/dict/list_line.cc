#include "dict/list_line.h"

#include "text/control_codes.h"

namespace vantole {

int CompoundLength(TextView first, TextView second) {
  return static_cast<int>(first.size() + second.size()) + 3;
}

void WriteCompound(ResultLines& lines, TextView first, TextView second) {
  lines.Write(first);
  lines.Write(' ');
  lines.Write(second);
  lines.Write(", ");
}

void PlaceCompound(ResultLines& lines, TextView first, TextView second, int& column) {
  const int length = CompoundLength(first, second);
  if (column + length < kLineWidth) {
    column += length;
  } else {
    lines.EndLine();
    lines.Write("   ");
    column = length + kListIndent;
  }
  WriteCompound(lines, first, second);
}

void EndList(ResultLines& lines) {
  lines.Write(kBackspace);
  lines.Write(kBackspace);
  lines.Write(' ');
  lines.EndLine();
}

}  // namespace vantole
