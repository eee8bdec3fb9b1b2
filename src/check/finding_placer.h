// Placing the findings of a checked text in the input it was read from.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/document/checkable_text.h"
#include "check/document/source_lines.h"
#include "check/finding.h"

namespace vantole {

// A syllable placed while its text was at hand, for a finding that a later text gives it.
struct PlacedSyllable {
  std::size_t offset;  // in the checked text
  SourcePoint begin;
  SourcePoint end;
  std::string bytes;  // as the input has them
};

// Gives each finding its place in the input: the line and columns of the syllable's first byte
// and of the byte past its last, and whether the input holds the syllable as its written form
// (composed, decomposed or with the tone apart), so that a fix may write over it. Places asked for
// in text order are counted on from the one before, without going back to the line's start.
class FindingPlacer {
 public:
  // For `text`, checked as it is, which starts at `origin` of the input; its first line starts
  // `first_start` bytes in, past a byte order mark.
  FindingPlacer(std::string_view text, const SourcePoint& origin, std::size_t first_start)
      : text_(text), origin_(origin), first_start_(first_start) {}
  // For the whole `document`, which was checked as `checkable`.
  FindingPlacer(std::string_view document, const CheckableText& checkable)
      : text_(document),
        origin_(kTextStart),
        first_start_(ByteOrderMarkSize(document)),
        checkable_(&checkable) {}

  // For a finding of the text, or of a syllable carried in.
  LocatedFinding Place(const Finding& finding);

  // The syllables before the text, in text order, whose findings checking the text may give.
  void CarryIn(std::vector<PlacedSyllable> before) { before_ = std::move(before); }
  // The syllable at [offset, end_offset) of the checked text, in the text or carried in, for
  // the text after this one.
  PlacedSyllable CarryOut(std::size_t offset, std::size_t end_offset);

 private:
  // The input's bytes [first, second) that the checked bytes [offset, end_offset) stand for.
  std::pair<std::size_t, std::size_t> InputSpan(std::size_t offset, std::size_t end_offset) const;
  std::string_view Bytes(std::pair<std::size_t, std::size_t> span) const;
  // The place of the input's byte `offset`, which is in the text.
  SourcePoint At(std::size_t offset);
  // The syllable carried in at `offset`; one is, for each offset before the text's.
  const PlacedSyllable& CarriedAt(std::size_t offset) const;

  std::string_view text_;
  SourcePoint origin_;
  std::size_t first_start_;
  const CheckableText* checkable_ = nullptr;  // null for a text checked as it is
  // Indexed at the first place asked for: most chunks of a stream have no finding.
  std::optional<SourceLines> lines_;
  std::optional<SourcePoint> last_;  // in the text
  std::vector<PlacedSyllable> before_;
};

}  // namespace vantole
