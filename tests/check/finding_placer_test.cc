// Tests for placing findings: a text that starts inside the input, and syllables carried over.
#include "check/finding_placer.h"

#include <gtest/gtest.h>

#include <array>

#include "text/display_literal.h"

namespace vantole {
namespace {

// line, column, byte column, code point column, UTF-16 column, offset
std::array<std::size_t, 6> Fields(const SourcePoint& at) {
  return {at.line.value,         at.column.value, at.byte_column.value, at.codepoint_column.value,
          at.utf16_column.value, at.offset.value};
}

Finding Written(std::size_t offset, std::size_t end_offset) {
  Finding finding;
  finding.written = Text("mã"_dc);
  finding.offset = offset;
  finding.end_offset = end_offset;
  return finding;
}

// "x mã" ends a line that starts before the text; "mã" decomposed starts the next.
constexpr std::string_view kText = "x m\xC3\xA3\nma\xCC\x83 b";
constexpr SourcePoint kOrigin{{3}, {5}, {7}, {5}, {5}, {100}};

TEST(FindingPlacer, PlacesInTheInputATextThatStartsInsideALine) {
  FindingPlacer placer(kText, kOrigin, 0);
  const LocatedFinding first = placer.Place(Written(102, 105));
  EXPECT_EQ(Fields(first.begin), (std::array<std::size_t, 6>{3, 7, 9, 7, 7, 102}));
  EXPECT_EQ(Fields(first.end), (std::array<std::size_t, 6>{3, 9, 12, 9, 9, 105}));
  EXPECT_EQ(first.written_form, MarkForm::kComposed);
  // The next line has its own columns; the combining mark takes a code point and a UTF-16 unit,
  // not a column.
  const LocatedFinding second = placer.Place(Written(106, 110));
  EXPECT_EQ(Fields(second.begin), (std::array<std::size_t, 6>{4, 1, 1, 1, 1, 106}));
  EXPECT_EQ(Fields(second.end), (std::array<std::size_t, 6>{4, 3, 5, 4, 4, 110}));
  EXPECT_EQ(second.written_form, MarkForm::kDecomposed);
}

TEST(FindingPlacer, FindsASyllableCarriedFromTheTextsBeforeByItsOffset) {
  FindingPlacer first(kText, kOrigin, 0);
  std::vector<PlacedSyllable> carried = {first.CarryOut(102, 105), first.CarryOut(106, 110)};
  const SourcePoint next_origin{{4}, {6}, {7}, {7}, {6}, {111}};
  FindingPlacer second("b", next_origin, 0);
  second.CarryIn(carried);
  const LocatedFinding located = second.Place(Written(102, 105));
  EXPECT_EQ(Fields(located.begin), (std::array<std::size_t, 6>{3, 7, 9, 7, 7, 102}));
  EXPECT_EQ(Fields(located.end), (std::array<std::size_t, 6>{3, 9, 12, 9, 9, 105}));
  EXPECT_EQ(located.written_form, MarkForm::kComposed);
  // Still unjudged at the second text's end: carried on again as it was.
  const PlacedSyllable again = second.CarryOut(106, 110);
  EXPECT_EQ(Fields(again.begin), (std::array<std::size_t, 6>{4, 1, 1, 1, 1, 106}));
  EXPECT_EQ(second.Place(Written(106, 110)).written_form, MarkForm::kDecomposed);
}

}  // namespace
}  // namespace vantole
