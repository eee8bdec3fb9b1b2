// A finding printed as a line, as compilers report: "FILE:LINE:COLUMN: message".
#pragma once

#include <string>
#include <string_view>

#include "check/finding.h"
#include "check/fixes.h"
#include "report/printer.h"

namespace vantole {

// What a column counts: characters as composed (a letter and its marks are one), bytes (as vim
// counts) or code points (as Emacs counts).
enum class ColumnUnit { kChars, kBytes, kCodePoints };

// "FILE:LINE:COLUMN: Mã -> Mả (mồ mả)" and a line end, the column in `unit`s. Control
// characters, backslashes and bytes that are no UTF-8 in the file name are written as escapes
// (\n, \t, \r, \\, \xHH), so that a name cannot disturb the terminal or the line. `colored`
// paints the file name, the numbers, the separators, the written word and the suggestion as
// grep paints its lines for a terminal.
std::string FormatFinding(std::string_view file, const LocatedFinding& located, ColumnUnit unit,
                          bool colored = false);
// The same line for a finding that a fix left as it was, saying why: "FILE:LINE:COLUMN: nhiểu ->
// nhiêu? (or nhiễu) [not applied: several spellings]".
std::string FormatNotApplied(std::string_view file, const LocatedFinding& located, ColumnUnit unit,
                             NotApplied why, bool colored = false);

class TextPrinter final : public Printer {
 public:
  TextPrinter(ColumnUnit unit, bool colored) : unit_(unit), colored_(colored) {}

  void Print(std::string& out, std::string_view file,
             const LocatedFinding& located) const override {
    out += FormatFinding(file, located, unit_, colored_);
  }
  void PrintNotApplied(std::string& out, std::string_view file, const LocatedFinding& located,
                       NotApplied why) const override {
    out += FormatNotApplied(file, located, unit_, why, colored_);
  }

 private:
  ColumnUnit unit_;
  bool colored_;
};

}  // namespace vantole
