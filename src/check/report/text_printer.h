// A finding printed as a line, as compilers report: "FILE:LINE:COLUMN: message".
#pragma once

#include <string>
#include <string_view>

#include "check/finding.h"
#include "report/printer.h"

namespace vantole {

// What a column counts: characters as composed (a letter and its marks are one), bytes (as vim
// counts) or code points (as Emacs counts).
enum class ColumnUnit { kChars, kBytes, kCodePoints };

// "FILE:LINE:COLUMN: Mã -> Mả (mồ mả)" and a line end, the column in `unit`s. Control
// characters, backslashes and bytes that are no UTF-8 in the file name are written as escapes
// (\n, \t, \r, \\, \xHH), so that a name cannot disturb the terminal or the line.
std::string FormatFinding(std::string_view file, const LocatedFinding& located, ColumnUnit unit);

class TextPrinter final : public Printer {
 public:
  explicit TextPrinter(ColumnUnit unit) : unit_(unit) {}

  void Print(std::string& out, std::string_view file,
             const LocatedFinding& located) const override {
    out += FormatFinding(file, located, unit_);
  }

 private:
  ColumnUnit unit_;
};

}  // namespace vantole
