#include "app/show_lookup.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "app/start_up.h"
#include "console/adapter.h"
#include "console/console.h"
#include "dict/lookup.h"
#include "text/display_literal.h"
#include "text/tone_placement.h"
#include "text/tone_swap.h"
#include "text/unicode.h"

namespace vantole {

namespace {

struct Utf8Code {
  std::array<char, 4> bytes;
  std::uint8_t size;
};

// The UTF-8 of every code, taken once from ToUtf8: a lookup writes thousands of lines.
const std::array<Utf8Code, 256>& Utf8Codes() {
  static const std::array<Utf8Code, 256> codes = [] {
    std::array<Utf8Code, 256> table{};
    for (int code = 0; code < 256; ++code) {
      const std::string utf8 = ToUtf8(Text(1, static_cast<char>(code)));
      std::copy(utf8.begin(), utf8.end(), table[code].bytes.begin());
      table[code].size = static_cast<std::uint8_t>(utf8.size());
    }
    return table;
  }();
  return codes;
}

// Where the window's part of the row ends without its trailing blanks: most of a result's rows
// are blank, and are passed over a run of blank cells at a time.
int LineEnd(const ScreenRow& row, const Window& window, const ScreenRow& blank) {
  constexpr int kRun = 8;
  int end = window.right;
  static_assert(sizeof(Cell) == 3, "cells are compared as bytes");
  while (end - kRun >= window.left - 1 &&
         std::memcmp(&row[end - kRun], blank.data(), kRun * sizeof(Cell)) == 0) {
    end -= kRun;
  }
  while (end >= window.left && row[end - 1].code == ' ') --end;
  return end;
}

std::string WindowText(const Screen& screen) {
  const Window& window = screen.window();
  const std::array<Utf8Code, 256>& utf8 = Utf8Codes();
  ScreenRow blank;
  blank.fill(Cell{' ', screen.colors()});
  std::string text;
  std::size_t empty_lines = 0;  // held back until a line with text follows
  const auto add = [&](const ScreenRow& row) {
    const int end = LineEnd(row, window, blank);
    if (end < window.left) {
      if (!text.empty()) ++empty_lines;
      return;
    }
    text.append(empty_lines, '\n');
    empty_lines = 0;
    std::size_t size = text.size();
    text.resize(size + static_cast<std::size_t>(end - window.left + 1) * 4 + 1);
    for (int column = window.left; column <= end; ++column) {
      const Utf8Code& code = utf8[row[column - 1].code];
      std::memcpy(&text[size], code.bytes.data(), 4);
      size += code.size;
    }
    text[size++] = '\n';
    text.resize(size);
  };
  for (const ScreenRow& row : screen.ScrolledRows()) add(row);
  for (int row = window.top; row <= window.bottom; ++row) add(screen.Row(row));
  return text;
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

LookupWindow::LookupWindow() {
  SetTextMode(3);
  SetQueryWindow();
}

std::string LookupWindow::LookUp(Dictionary& dictionary, TextView word, bool both_placements) {
  machine_.screen.ClearWindow();
  machine_.screen.ForgetScrolledRows();
  ShowLookup(dictionary, word, both_placements);
  return WindowText(machine_.screen);
}

}  // namespace vantole
