/*
 * Translates between byte offsets and places in lines, over an index of where each line starts.
 * IndexLines builds that index once; Locate searches it and counts columns from the line's start,
 * or from an earlier point, and OffsetOfUtf16 goes the other way. The index keeps a view of the
 * document, whose bytes must stay alive and unchanged while it is used.
 */
#include "check/document/source_lines.h"

#include <algorithm>

#include "scan/text_lines.h"
#include "text/utf8.h"

namespace vantole {

namespace {

// The offset just before the line end of the line that starts at `start`.
std::size_t LineEnd(const SourceLines& lines, std::size_t line) {
  std::size_t end = line + 1 < lines.starts.size() ? lines.starts[line + 1] : lines.document.size();
  // Stopping at the line's own start keeps an empty line from giving up the line end before it.
  while (end > lines.starts[line] &&
         (lines.document[end - 1] == '\n' || lines.document[end - 1] == '\r'))
    --end;
  return end;
}

}  // namespace

std::size_t ByteOrderMarkSize(std::string_view document) {
  return document.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

SourceLines IndexLines(std::string_view document) {
  return IndexLines(document, ByteOrderMarkSize(document));
}

SourceLines IndexLines(std::string_view document, std::size_t first_start) {
  SourceLines lines{document, {first_start}};
  const LineEnds line_ends(document);
  for (std::size_t at = line_ends.From(lines.starts[0]); at < document.size();
       at = line_ends.From(at)) {
    at += LineEndAt(document, at);
    // A line end that closes the document still opens a last, empty line: "a\nb\n" gives the
    // starts 0, 2 and 4.
    lines.starts.push_back(at);
  }
  return lines;
}

namespace {

// `point` moved on to `offset` in its line.
SourcePoint CountOn(const SourceLines& lines, SourcePoint point, std::size_t offset) {
  // `offset` must not lie before the point, as the unsigned difference would wrap.
  CountColumns(point, lines.document.substr(point.offset.value, offset - point.offset.value));
  point.offset = {offset};
  return point;
}

}  // namespace

SourcePoint Locate(const SourceLines& lines, std::size_t offset) {
  const auto after = std::upper_bound(lines.starts.begin(), lines.starts.end(), offset);
  const std::size_t line = after == lines.starts.begin() ? 0 : after - lines.starts.begin() - 1;
  // An offset inside the byte order mark lies before the first start; the smaller value keeps the
  // count at zero bytes.
  const std::size_t start = std::min(lines.starts[line], offset);
  return CountOn(lines, {LineNumber::AtIndex(line), {}, {}, {}, {}, {start}}, offset);
}

SourcePoint Locate(const SourceLines& lines, std::size_t offset, const SourcePoint& before) {
  const std::size_t line = before.line.Index();
  // One past the size lets the document's end itself count as part of the last line.
  const std::size_t next_line =
      line + 1 < lines.starts.size() ? lines.starts[line + 1] : lines.document.size() + 1;
  if (before.offset.value <= offset && offset < next_line &&
      before.offset.value >= lines.starts[line]) {
    return CountOn(lines, before, offset);
  }
  return Locate(lines, offset);
}

ByteOffset OffsetOfUtf16(const SourceLines& lines, LineNumber line, Utf16Column column) {
  if (line.Index() >= lines.starts.size()) return {lines.document.size()};
  const std::size_t end = LineEnd(lines, line.Index());
  std::size_t at = lines.starts[line.Index()];
  // Whole characters are stepped over, so a column between the two units of a surrogate pair gives
  // the offset after that character, and one past the line gives its end.
  for (Utf16Column reached; at < end && reached < column;) {
    reached += Utf16Units(lines.document[at]);
    at += DecodeUtf8(lines.document, at).length;
  }
  return {at};
}

}  // namespace vantole
