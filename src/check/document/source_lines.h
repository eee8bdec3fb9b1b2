// Lines and columns of a document's bytes, for every way a reader counts them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "scan/char_class.h"
#include "text/utf8.h"

namespace vantole {

// A place in a document. Columns count from 1 in the line, without a byte order mark: in
// characters as composed (a letter and its combining marks are one), in bytes (as vim does), in
// code points (as Emacs does) and in UTF-16 code units (as the Language Server Protocol does,
// which counts from 0 and so subtracts one).
struct SourcePoint {
  std::size_t line;  // from 1
  std::size_t column;
  std::size_t byte_column;
  std::size_t codepoint_column;
  std::size_t utf16_column;
  std::size_t offset;  // in the document's bytes, from 0
};

// The place of a document's first byte.
inline constexpr SourcePoint kTextStart{1, 1, 1, 1, 1, 0};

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

// The offset of 0-based `line` and UTF-16 `utf16_column`, clamped to the line's end and to the
// document's.
std::size_t OffsetOfUtf16(const SourceLines& lines, std::size_t line, std::size_t utf16_column);

}  // namespace vantole
