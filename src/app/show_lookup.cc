#include "app/show_lookup.h"

#include "console/adapter.h"
#include "console/console.h"
#include "dict/lookup.h"
#include "dict/result_lines.h"
#include "text/control_codes.h"
#include "text/tone_swap.h"

namespace vantole {

namespace {

// Each line from the cursor on, as the console wraps it: a full line has moved the cursor to the
// next already.
void DrawLines(const ResultLines& lines, int bells) {
  for (std::size_t line = 0; line < lines.size(); ++line) {
    WriteText(lines[line]);
    if (lines[line].size() < static_cast<std::size_t>(kLineWidth)) WriteLine();
  }
  for (int bell = 0; bell < bells; ++bell) WriteChar(kBell);
}

}  // namespace

void ShowLookup(const Dictionary& dictionary, TextView word, bool both_placements) {
  const bool marked = CarriesHoiOrNga(word);
  if (!marked) Beep(kBeepHertz);
  // The message stands on window row 4; each part of a lookup opens with a line end from row 3.
  MoveCursor(1, marked ? 3 : 4);
  ResultLines lines;
  ConsoleLine writer(lines);
  LookUpWord(dictionary, word, both_placements, writer);
  DrawLines(lines, writer.bells());
}

}  // namespace vantole
