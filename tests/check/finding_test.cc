// Tests for the printed forms of a finding.
#include "check/finding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "text/display_literal.h"

namespace vantole {
namespace {

// "Mã" at line 3, character column 14, byte column 16, byte offset 40 of its file.
LocatedFinding Sample() {
  return {{Text("Mã"_dc), Text("Mả"_dc), {Text("mồ mả"_dc), Text("mả táng"_dc)}},
          {3, 14, 16, 14, 40},
          {3, 16, 19, 16, 43}};
}

TEST(FormatFinding, WritesFileLineColumnWordTwinAndEvidence) {
  EXPECT_EQ(FormatFinding("bài.txt", Sample(), ColumnUnit::kChars),
            "bài.txt:3:14: Mã -> Mả (mồ mả, mả táng)\n");
  EXPECT_EQ(FormatFinding("bài.txt", Sample(), ColumnUnit::kBytes),
            "bài.txt:3:16: Mã -> Mả (mồ mả, mả táng)\n");
}

TEST(FormatFinding, SaysWhatAFindingWithoutWordsRestsOn) {
  LocatedFinding only_twin = Sample();
  only_twin.finding.evidence.clear();
  LocatedFinding commoner = only_twin;
  commoner.finding.twin_commoner = true;
  EXPECT_EQ(FormatFinding("-", only_twin, ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (Mả is known, Mã is not)\n");
  EXPECT_EQ(FormatFinding("-", commoner, ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (Mả forms far more words)\n");
  EXPECT_THAT(FormatFindingJson("-", only_twin),
              ::testing::HasSubstr("\"evidence_kind\":\"only-twin\",\"evidence\":[]"));
  EXPECT_THAT(FormatFindingJson("-", commoner),
              ::testing::HasSubstr("\"evidence_kind\":\"twin-commoner\""));
}

TEST(FormatFinding, EscapesWhatInAFileNameWouldDisturbTheLine) {
  EXPECT_THAT(FormatFinding("a\nb\tc\\d\x1B[2J\xFF\xC2\x85.txt", Sample(), ColumnUnit::kChars),
              ::testing::StartsWith("a\\nb\\tc\\\\d\\x1b[2J\\xff\\xc2\\x85.txt:3:14: "));
}

TEST(FormatFindingJson, WritesEveryPlaceAndTheEvidenceAsOneObject) {
  EXPECT_EQ(FormatFindingJson("bài.txt", Sample()),
            "{\"file\":\"bài.txt\",\"line\":3,\"column\":14,\"offset\":40,\"end_column\":16,"
            "\"end_offset\":43,\"byte_column\":16,\"end_byte_column\":19,\"word\":\"Mã\","
            "\"suggestion\":\"Mả\",\"evidence_kind\":\"compound\",\"evidence\":[\"mồ mả\","
            "\"mả táng\"],\"reason\":\"mồ mả, mả táng\"}\n");
}

TEST(FormatFindingJson, EscapesFileNamesAndGivesTheBytesOfOneThatIsNoUtf8) {
  EXPECT_THAT(FormatFindingJson("a\"b\\c\td", Sample()),
              ::testing::StartsWith("{\"file\":\"a\\\"b\\\\c\\td\",\"line\""));
  EXPECT_THAT(FormatFindingJson("d\xFF", Sample()),
              ::testing::StartsWith("{\"file\":\"d\xEF\xBF\xBD\",\"file_hex\":\"64ff\",\"line\""));
}

}  // namespace
}  // namespace vantole
