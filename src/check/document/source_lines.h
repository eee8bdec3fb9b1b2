// Lines and columns of a document's bytes, for every way a reader counts them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "check/document/source_point.h"
#include "scan/char_class.h"
#include "text/utf8.h"

namespace vantole {

// Where each line of a document starts; LF, CR LF and a CR alone end lines.
struct SourceLines {
  std::string_view document;  // valid UTF-8
  std::vector<std::size_t> starts;
};

// UTF-16 code units of the character whose lead byte is `c`: two for the four-byte ones.
inline std::size_t Utf16Units(char c) {
  return static_cast<unsigned char>(c) >= 0xF0 ? 2 : 1;
}

// Moves the columns of `point` on past `text`, a piece of one line: its characters (a combining
// mark takes no column of its own), bytes, code points and UTF-16 units.
inline void CountColumns(SourcePoint& point, std::string_view text) {
  point.byte_column += text.size();
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++point.column;
      ++point.codepoint_column;
      ++point.utf16_column;
      ++i;
      continue;
    }
    const Utf8Step step = DecodeUtf8(text, i);
    if (IsStarter(step.character)) ++point.column;
    ++point.codepoint_column;
    point.utf16_column += Utf16Units(text[i]);
    i += step.length;
  }
}

// The length of a UTF-8 byte order mark at the start of `document`: 3 or 0.
std::size_t ByteOrderMarkSize(std::string_view document);

// The lines of `document`; its first starts after its byte order mark, or at `first_start` for
// a piece of a document that has its own.
SourceLines IndexLines(std::string_view document);
SourceLines IndexLines(std::string_view document, std::size_t first_start);

// The place of byte `offset` (at most the document's size).
SourcePoint Locate(const SourceLines& lines, std::size_t offset);
// The same, counting on from `before`, a place at or before `offset`, when both are in one line:
// places asked for in order are found without going back to each line's start.
SourcePoint Locate(const SourceLines& lines, std::size_t offset, const SourcePoint& before);

// The offset of `line` and `column`, clamped to the line's end and to the document's.
ByteOffset OffsetOfUtf16(const SourceLines& lines, LineNumber line, Utf16Column column);

}  // namespace vantole
