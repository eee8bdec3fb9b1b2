// Tests for the printed forms of a finding.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report/json_printer.h"
#include "report/text_printer.h"

#include "text/display_literal.h"

namespace vantole {
namespace {

// "Mã" at line 3, character column 14, byte column 16, byte offset 40 of its file.
LocatedFinding Sample() {
  Finding finding;
  finding.written = Text("Mã"_dc);
  finding.suggestion = Text("Mả"_dc);
  finding.evidence = {Text("mồ mả"_dc), Text("mả táng"_dc)};
  return {finding, {3, 14, 16, 14, 40}, {3, 16, 19, 16, 43}};
}

LocatedFinding CountedSample() {
  LocatedFinding located = Sample();
  Finding& finding = located.finding;
  finding.evidence.clear();
  finding.kind = EvidenceKind::kTextFrequency;
  finding.counted_twin = Text("mồ mả"_dc);
  finding.counted_written = Text("mồ mã"_dc);
  finding.twin_count = 1234567;
  finding.written_count = 3;
  return located;
}

TEST(FormatFinding, WritesFileLineColumnWordTwinAndEvidence) {
  EXPECT_EQ(FormatFinding("bài.txt", Sample(), ColumnUnit::kChars),
            "bài.txt:3:14: Mã -> Mả (mồ mả, mả táng)\n");
  EXPECT_EQ(FormatFinding("bài.txt", Sample(), ColumnUnit::kBytes),
            "bài.txt:3:16: Mã -> Mả (mồ mả, mả táng)\n");
}

TEST(FormatFinding, SaysWhatAFindingWithoutWordsRestsOn) {
  LocatedFinding commoner = Sample();
  commoner.finding.evidence.clear();
  commoner.finding.kind = EvidenceKind::kTwinCommoner;
  EXPECT_EQ(FormatFinding("-", commoner, ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (Mả forms far more words)\n");
  EXPECT_THAT(FormatFindingJson("-", commoner),
              ::testing::HasSubstr("\"evidence_kind\":\"twin-commoner\",\"evidence\":[]"));
  EXPECT_EQ(FormatFinding("-", CountedSample(), ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (mồ mả 1,234,567 times in the reference text, mồ mã 3)\n");
}

TEST(FormatFinding, CallsAnUnknownSyllableSoWithoutATwin) {
  LocatedFinding unknown = Sample();
  unknown.finding.kind = EvidenceKind::kUnknown;
  unknown.finding.suggestion.clear();
  unknown.finding.evidence.clear();
  EXPECT_EQ(FormatFinding("-", unknown, ColumnUnit::kChars), "-:3:14: Mã: not a known syllable\n");
  EXPECT_THAT(FormatFindingJson("-", unknown),
              ::testing::HasSubstr("\"word\":\"Mã\",\"suggestion\":null,\"evidence_kind\":"
                                   "\"unknown\",\"evidence\":[],\"reason\":\"not a known "
                                   "syllable\"}"));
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
  EXPECT_THAT(FormatFindingJson("-", CountedSample()),
              ::testing::HasSubstr("\"evidence_kind\":\"frequency\",\"evidence\":[],"
                                   "\"counts\":[[\"mồ mả\",1234567],[\"mồ mã\",3]],\"reason\":"));
}

TEST(FormatFindingJson, EscapesFileNamesAndGivesTheBytesOfOneThatIsNoUtf8) {
  EXPECT_THAT(FormatFindingJson("a\"b\\c\td", Sample()),
              ::testing::StartsWith("{\"file\":\"a\\\"b\\\\c\\td\",\"line\""));
  EXPECT_THAT(FormatFindingJson("d\xFF", Sample()),
              ::testing::StartsWith("{\"file\":\"d\xEF\xBF\xBD\",\"file_hex\":\"64ff\",\"line\""));
}

}  // namespace
}  // namespace vantole
