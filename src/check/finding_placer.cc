/*
 * Turns a finding's offsets in the checked text into places in the input, and tells in which mark
 * form its syllable can be written over. Place looks up offsets before the origin among the
 * syllables carried in; the others go through InputSpan to input offsets and then through At,
 * which locates them within the text and shifts the result by the origin. CarryOut takes the same
 * path to keep a syllable for a later placer, which must be given it by CarryIn before Place asks
 * for it.
 */
#include "check/finding_placer.h"

#include <algorithm>
#include <stdexcept>

#include "text/mark_form.h"
#include "text/unicode.h"

namespace vantole {

namespace {

// `local`, a place in a text that starts at `origin`, as a place in the whole input: the text's
// first line goes on from the origin's columns, and each later one has its own.
SourcePoint InInput(const SourcePoint& local, SourcePoint origin) {
  if (local.line != LineNumber{}) ToLineStart(origin);
  origin.line += local.line.Index();
  origin.column += local.column.Index();
  origin.byte_column += local.byte_column.Index();
  origin.codepoint_column += local.codepoint_column.Index();
  origin.utf16_column += local.utf16_column.Index();
  origin.offset += local.offset.value;
  return origin;
}

}  // namespace

LocatedFinding FindingPlacer::Place(const Finding& finding) {
  const std::string written = ToUtf8(finding.written);
  // The syllables carried in come before the text; a stream's text is its input, offset for
  // offset.
  if (finding.offset < origin_.offset.value) {
    const PlacedSyllable& carried = CarriedAt(finding.offset);
    return {finding, carried.begin, carried.end, MarkFormOf(carried.bytes, written)};
  }
  const auto span = InputSpan(finding.offset, finding.end_offset);
  const bool copied = !checkable_ || IsCopied(*checkable_, finding.offset, finding.end_offset);
  // Placed before the end, as At counts on from the last place it gave.
  const SourcePoint begin = At(span.first);
  const std::optional<MarkForm> form =
      copied ? MarkFormOf(Bytes(span), written) : std::optional<MarkForm>();
  return {finding, begin, At(span.second), form};
}

PlacedSyllable FindingPlacer::CarryOut(std::size_t offset, std::size_t end_offset) {
  // A syllable that was itself carried in is passed on as it stands, since its bytes are not in
  // this text.
  if (offset < origin_.offset.value) return CarriedAt(offset);
  const auto span = InputSpan(offset, end_offset);
  const SourcePoint begin = At(span.first);
  return {offset, begin, At(span.second), std::string(Bytes(span))};
}

std::pair<std::size_t, std::size_t> FindingPlacer::InputSpan(std::size_t offset,
                                                             std::size_t end_offset) const {
  if (!checkable_) return {offset, end_offset};
  const std::size_t begin = OriginalBegin(*checkable_, offset);
  // The end is held at or after the begin, or the unsigned length taken in Bytes would wrap round.
  return {begin, std::max(begin, OriginalEnd(*checkable_, end_offset))};
}

std::string_view FindingPlacer::Bytes(std::pair<std::size_t, std::size_t> span) const {
  // Spans count from the start of the input, the view from the origin: with an origin at 1000,
  // [1010, 1014) is the four bytes at 10.
  return text_.substr(span.first - origin_.offset.value, span.second - span.first);
}

SourcePoint FindingPlacer::At(std::size_t offset) {
  if (!lines_) lines_ = IndexLines(text_, first_start_);
  const std::size_t local = offset - origin_.offset.value;
  // The remembered place stays relative to the text, as the line index is; the origin is added
  // only to the copy returned.
  last_ = last_ ? Locate(*lines_, local, *last_) : Locate(*lines_, local);
  return InInput(*last_, origin_);
}

const PlacedSyllable& FindingPlacer::CarriedAt(std::size_t offset) const {
  const auto at = std::lower_bound(
      before_.begin(), before_.end(), offset,
      [](const PlacedSyllable& placed, std::size_t wanted) { return placed.offset < wanted; });
  // The search gives the first syllable at or after the offset, so a near miss has to be told from
  // a match.
  if (at == before_.end() || at->offset != offset) {
    throw std::logic_error("a finding of a syllable that no chunk carried");
  }
  return *at;
}

}  // namespace vantole
