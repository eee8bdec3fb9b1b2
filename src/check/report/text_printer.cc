#include "report/text_printer.h"

#include "text/escaped.h"

namespace vantole {

namespace {

// grep's colours (the defaults of its GREP_COLORS: fn=35, ln=32, se=36, ms=01;31) and the
// suggestion in bold green, each started and ended as grep does: the SGR, then an erase to the
// line's end, so that a terminal's background colour does not run on past a line it wraps.
constexpr std::string_view kFileColor = "\x1b[35m\x1b[K";
constexpr std::string_view kNumberColor = "\x1b[32m\x1b[K";
constexpr std::string_view kSeparatorColor = "\x1b[36m\x1b[K";
constexpr WordMarks kWordColors{"\x1b[01;31m\x1b[K", "\x1b[01;32m\x1b[K", "\x1b[m\x1b[K"};

std::size_t ColumnIn(const SourcePoint& at, ColumnUnit unit) {
  switch (unit) {
    case ColumnUnit::kBytes:
      return at.byte_column.value;
    case ColumnUnit::kCodePoints:
      return at.codepoint_column.value;
    case ColumnUnit::kChars:
      break;
  }
  return at.column.value;
}

// The line without its end.
std::string Line(std::string_view file, const LocatedFinding& located, ColumnUnit unit,
                 bool colored) {
  // `text` in `color` when the line is colored.
  const auto paint = [colored](std::string_view color, const std::string& text) {
    return colored ? std::string(color) + text + std::string(kWordColors.after) : text;
  };
  const SourcePoint& at = located.begin;
  const std::string separator = paint(kSeparatorColor, ":");
  return paint(kFileColor, EscapedControls(file)) + separator +
         paint(kNumberColor, std::to_string(at.line.value)) + separator +
         paint(kNumberColor, std::to_string(ColumnIn(at, unit))) + separator + ' ' +
         FindingMessage(located.finding, colored ? kWordColors : WordMarks{});
}

}  // namespace

std::string FormatFinding(std::string_view file, const LocatedFinding& located, ColumnUnit unit,
                          bool colored) {
  return Line(file, located, unit, colored) + '\n';
}

std::string FormatNotApplied(std::string_view file, const LocatedFinding& located, ColumnUnit unit,
                             NotApplied why, bool colored) {
  return Line(file, located, unit, colored) + " [not applied: " + NotAppliedText(why) + "]\n";
}

}  // namespace vantole
