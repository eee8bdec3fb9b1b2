/*
 * Assembles the text to check from a document's bytes and maps offsets in it back to the document.
 * Pieces are recorded as the text grows and never start empty, so they stay sorted by `checked`
 * and can be searched by bisection.
 */
#include "check/document/checkable_text.h"

#include <algorithm>

namespace vantole {

namespace {

constexpr std::string_view kBreak = "\n\n";

// The piece holding checked offset `at`; `at` must lie inside the text.
const MappedPiece& PieceAt(const CheckableText& checkable, std::size_t at) {
  // The first piece starting after `at` follows the one wanted: with pieces at 0 and 5, `at` 5
  // gives the second.
  const auto after =
      std::upper_bound(checkable.pieces.begin(), checkable.pieces.end(), at,
                       [](std::size_t offset, const MappedPiece& p) { return offset < p.checked; });
  return *std::prev(after);
}

}  // namespace

std::size_t OriginalBegin(const CheckableText& checkable, std::size_t at) {
  if (checkable.pieces.empty()) return 0;
  const MappedPiece& piece = PieceAt(checkable, at);
  return piece.copied ? piece.original + (at - piece.checked) : piece.original;
}

std::size_t OriginalEnd(const CheckableText& checkable, std::size_t end) {
  if (checkable.pieces.empty() || end == 0) return OriginalBegin(checkable, 0);
  // Looks up the last byte, as `end` may already belong to the next piece: one character put for
  // bytes 10 to 15 ends at 15.
  const MappedPiece& piece = PieceAt(checkable, end - 1);
  return piece.copied ? piece.original + (end - piece.checked)
                      : piece.original + piece.original_size;
}

bool IsCopied(const CheckableText& checkable, std::size_t begin, std::size_t end) {
  if (checkable.pieces.empty() || begin >= end) return false;
  const MappedPiece& piece = PieceAt(checkable, begin);
  return piece.copied && &piece == &PieceAt(checkable, end - 1);
}

void CheckableBuilder::Start(std::size_t original, std::size_t original_size, bool copied) {
  // Must run before the append, since the current length becomes the piece's start.
  out_.pieces.push_back({out_.owned.size(), original, original_size, copied});
}

void CheckableBuilder::Copy(std::size_t begin, std::size_t end) {
  if (begin >= end) return;
  // Adjoining copies share one piece, so IsCopied holds across their join.
  const bool continues = !out_.pieces.empty() && out_.pieces.back().copied &&
                         out_.pieces.back().original + out_.pieces.back().original_size == begin;
  if (continues) {
    out_.pieces.back().original_size += end - begin;
  } else {
    Start(begin, end - begin, true);
  }
  out_.owned.append(document_.substr(begin, end - begin));
}

void CheckableBuilder::Put(std::string_view text, std::size_t begin, std::size_t end) {
  if (text.empty()) return;
  Start(begin, end - begin, false);
  out_.owned.append(text);
}

void CheckableBuilder::Break(std::size_t at) {
  // Neither a leading break nor a second one in a row is added.
  if (out_.owned.empty() || out_.owned.ends_with(kBreak)) return;
  Put(kBreak, at, at);
}

CheckableText CheckableBuilder::Finish() && {
  return std::move(out_);
}

}  // namespace vantole
