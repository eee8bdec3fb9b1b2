// A place in a document: its line, its column counted four ways, and its byte offset, each a
// type of its own that says what it counts and from where, so that one is never taken or
// shifted for another.
#pragma once

#include <compare>
#include <cstddef>

namespace vantole {

// A count of `Unit`s from 1: the first line of a document, or the first column of a line, is 1.
template <typename Unit>
struct OneBased {
  std::size_t value = 1;

  // The same place counted from 0, as the Language Server Protocol counts.
  std::size_t Index() const { return value - 1; }
  static OneBased AtIndex(std::size_t index) { return {index + 1}; }

  OneBased& operator++() {
    ++value;
    return *this;
  }
  OneBased& operator+=(std::size_t units) {
    value += units;
    return *this;
  }
  friend auto operator<=>(OneBased, OneBased) = default;
};

using LineNumber = OneBased<struct LineUnit>;
// In characters as composed: a letter and its combining marks are one.
using CharColumn = OneBased<struct CharUnit>;
// In bytes, as vim counts.
using ByteColumn = OneBased<struct ByteUnit>;
// In code points, as Emacs counts.
using CodePointColumn = OneBased<struct CodePointUnit>;
// In UTF-16 code units, as the Language Server Protocol counts (from 0: Index()).
using Utf16Column = OneBased<struct Utf16Unit>;

// A byte of a document, counted from 0.
struct ByteOffset {
  std::size_t value = 0;

  ByteOffset& operator+=(std::size_t bytes) {
    value += bytes;
    return *this;
  }
  friend auto operator<=>(ByteOffset, ByteOffset) = default;
};

// Columns count in the line, without a byte order mark.
struct SourcePoint {
  LineNumber line;
  CharColumn column;
  ByteColumn byte_column;
  CodePointColumn codepoint_column;
  Utf16Column utf16_column;
  ByteOffset offset;
};

// The place of a document's first byte.
inline constexpr SourcePoint kTextStart{};

// Every column of `point` back to its line's first; its line and offset stay.
inline void ToLineStart(SourcePoint& point) {
  point.column = {};
  point.byte_column = {};
  point.codepoint_column = {};
  point.utf16_column = {};
}

}  // namespace vantole
