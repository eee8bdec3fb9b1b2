#include "report/text_printer.h"

#include "text/escaped.h"

namespace vantole {

namespace {

// The line without its end.
std::string Line(std::string_view file, const LocatedFinding& located, ColumnUnit unit) {
  const SourcePoint& at = located.begin;
  const std::size_t column = unit == ColumnUnit::kBytes ? at.byte_column : at.column;
  return EscapedControls(file) + ':' + std::to_string(at.line) + ':' + std::to_string(column) +
         ": " + FindingMessage(located.finding);
}

}  // namespace

std::string FormatFinding(std::string_view file, const LocatedFinding& located, ColumnUnit unit) {
  return Line(file, located, unit) + '\n';
}

std::string FormatNotApplied(std::string_view file, const LocatedFinding& located, ColumnUnit unit,
                             NotApplied why) {
  return Line(file, located, unit) + " [not applied: " + NotAppliedText(why) + "]\n";
}

}  // namespace vantole
