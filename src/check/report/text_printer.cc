#include "report/text_printer.h"

#include "text/escaped.h"

namespace vantole {

std::string FormatFinding(std::string_view file, const LocatedFinding& located, ColumnUnit unit) {
  const SourcePoint& at = located.begin;
  const std::size_t column = unit == ColumnUnit::kBytes ? at.byte_column.value : at.column.value;
  return EscapedControls(file) + ':' + std::to_string(at.line.value) + ':' +
         std::to_string(column) + ": " + FindingMessage(located.finding) + '\n';
}

}  // namespace vantole
