#include "app/show_lookup.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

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

// The rows that scrolled off and the window's rows down to `last_row`: each row's part in the
// window, without its trailing blanks, ended by "\n".
std::string RowsText(const Screen& screen, int last_row) {
  const Window& window = screen.window();
  const std::array<Utf8Code, 256>& utf8 = Utf8Codes();
  ScreenRow blank;
  blank.fill(Cell{' ', screen.colors()});
  std::string text;
  const auto add = [&](const ScreenRow& row) {
    const int end = LineEnd(row, window, blank);
    const std::size_t size = text.size();
    text.resize(size + static_cast<std::size_t>(std::max(end - window.left + 1, 0)) * 4 + 1);
    // Locals, which the bytes written cannot alias: the loop keeps them in registers.
    const Utf8Code* const table = utf8.data();
    char* out = text.data() + size;
    for (const Cell* cell = row.data() + window.left - 1; cell < row.data() + end; ++cell) {
      const Utf8Code& code = table[cell->code];
      std::memcpy(out, code.bytes.data(), 4);
      out += code.size;
    }
    *out++ = '\n';
    text.resize(static_cast<std::size_t>(out - text.data()));
  };
  for (const ScreenRow& row : screen.ScrolledRows()) add(row);
  for (int row = window.top; row <= last_row; ++row) add(screen.Row(row));
  return text;
}

// Lines of text without the empty ones at the start and at the end.
std::string WithoutEmptyEnds(std::string_view lines) {
  const std::size_t start = lines.find_first_not_of('\n');
  if (start == std::string_view::npos) return {};
  return std::string(lines.substr(start, lines.find_last_not_of('\n') + 2 - start));
}

// The form's part of a lookup: a blank line, then its entries and compounds or the message that
// it has none. Leaves the cursor on a fresh line.
void ShowForm(Dictionary& dictionary, TextView form, bool both_placements) {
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
  ShowForm(dictionary, word, both_placements);
  ShowForm(dictionary, SwapTone(word), both_placements);
}

LookupWindow::LookupWindow(Dictionary& dictionary, bool both_placements)
    : dictionary_(dictionary), both_placements_(both_placements) {
  SetTextMode(3);
  SetQueryWindow();
}

std::string LookupWindow::LookUp(TextView word) {
  if (!CarriesHoiOrNga(word)) {
    StartLookup();
    ShowLookup(dictionary_, word, both_placements_);
    const Screen& screen = machine_.screen;
    return WithoutEmptyEnds(RowsText(screen, screen.window().bottom));
  }
  // The two parts of ShowLookup, each from its own fresh window: the blank rows above the first
  // are left out either way.
  return WithoutEmptyEnds(FormText(word) + FormText(SwapTone(word)));
}

void LookupWindow::StartLookup() {
  machine_.screen.ClearWindow();
  machine_.screen.ForgetScrolledRows();
}

const std::string& LookupWindow::FormText(TextView form) {
  const auto [at, first_time] = forms_.try_emplace(Text(form));
  if (first_time) {
    StartLookup();
    ShowForm(dictionary_, form, both_placements_);
    const Screen& screen = machine_.screen;
    // Up to the cursor's fresh line: an empty line the part ends with stays between the parts.
    at->second = RowsText(screen, screen.CursorRow() - 1);
    // Each row was given room for four bytes a character: the part is kept for the whole run.
    at->second.shrink_to_fit();
  }
  return at->second;
}

}  // namespace vantole
