#include "report/text_printer.h"

#include "text/escaped.h"

namespace vantole {

std::string FormatFinding(std::string_view file, const LocatedFinding& located, ColumnUnit unit) {
  const SourcePoint& at = located.begin;
  const std::size_t column = unit == ColumnUnit::kBytes        ? at.byte_column
                             : unit == ColumnUnit::kCodePoints ? at.codepoint_column
                                                               : at.column;
  return EscapedControls(file) + ':' + std::to_string(at.line) + ':' + std::to_string(column) +
         ": " + FindingMessage(located.finding) + '\n';
}

}  // namespace vantole
