#include "app/show_lookup.h"

#include "app/start_up.h"
#include "console/adapter.h"
#include "console/console.h"
#include "console/machine.h"
#include "console/quiet_host.h"
#include "dict/lookup.h"
#include "text/display_literal.h"
#include "text/tone_placement.h"
#include "text/tone_swap.h"
#include "text/unicode.h"

namespace vantole {

namespace {

std::string LineOf(const ScreenRow& row, int left, int right) {
  Text text;
  for (int column = left; column <= right; ++column)
    text += static_cast<char>(row[column - 1].code);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return ToUtf8(text);
}

// The rows that scrolled off the window's top, then the window's rows, each without its
// trailing blanks; empty rows at the start and the end are left out.
std::vector<std::string> WindowLines(const Screen& screen) {
  const Window& window = screen.window();
  std::vector<std::string> lines;
  for (const ScreenRow& row : screen.WindowTranscript()) {
    lines.push_back(LineOf(row, window.left, window.right));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
  return lines;
}

}  // namespace

std::vector<Text> LookedUpSpellings(TextView form, bool both_placements) {
  std::vector<Text> spellings{Text(form)};
  Text old_rule, new_rule;
  if (both_placements && PlaceTone(form, TonePlacement::kOld, old_rule)) {
    PlaceTone(form, TonePlacement::kNew, new_rule);
    spellings.push_back(old_rule == form ? new_rule : old_rule);
  }
  return spellings;
}

void ShowLookup(Dictionary& dictionary, TextView word, bool both_placements) {
  if (!CarriesHoiOrNga(word)) {
    Beep(kBeepHertz);
    MoveCursor(1, 4);
    WriteText(" **** Chữ không có dấu hỏi/ngã! ****"_dc);
    WriteLine();
    return;
  }
  MoveCursor(1, 3);
  const Text twin = SwapTone(word);
  for (const TextView form : {word, TextView(twin)}) {
    WriteLine();
    bool found = false;
    for (const Text& spelling : LookedUpSpellings(form, both_placements)) {
      found |= ListWord(dictionary, spelling);
    }
    if (!found) {
      WriteText(" ***** Không có chữ \""_dc);
      WriteText(form);
      WriteText("\" *****");
      WriteLine();
    }
  }
}

std::vector<std::string> LookupLines(Dictionary& dictionary, TextView word, bool both_placements) {
  QuietHost host;
  Machine machine(host);
  MachineSession session(machine);
  SetTextMode(3);
  SetQueryWindow();
  ShowLookup(dictionary, word, both_placements);
  return WindowLines(machine.screen);
}

}  // namespace vantole
