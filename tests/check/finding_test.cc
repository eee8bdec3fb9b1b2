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
  finding.evidence = CompoundEvidence{{{Text("mồ mả"_dc), Text("mả táng"_dc)}}};
  return {finding, {{3}, {14}, {16}, {14}, {40}}, {{3}, {16}, {19}, {16}, {43}}};
}

LocatedFinding CountedSample() {
  LocatedFinding located = Sample();
  Finding& finding = located.finding;
  finding.evidence = FrequencyEvidence{{Text("mồ mả"_dc), Text("mồ mã"_dc), 1234567, 3}};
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
  commoner.finding.evidence = TwinCommonerEvidence{};
  EXPECT_EQ(FormatFinding("-", commoner, ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (Mả forms far more words)\n");
  EXPECT_THAT(FormatFindingJson("-", commoner),
              ::testing::HasSubstr("\"evidence_kind\":\"twin-commoner\",\"evidence\":[]"));
  EXPECT_EQ(FormatFinding("-", CountedSample(), ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (mồ mả 1,234,567 times in the reference text, mồ mã 3)\n");
}

TEST(FormatFinding, GivesAFormThatNoOneWritesItsTwinOrTheSpellingsToChooseFrom) {
  LocatedFinding unwritten = Sample();
  unwritten.finding.evidence = UnwrittenFormEvidence{{Text("mả"_dc), Text("mã"_dc), 9772, 0}};
  EXPECT_EQ(FormatFinding("-", unwritten, ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (mả 9,772 times in the reference text, mã never)\n");
  EXPECT_THAT(FormatFindingJson("-", unwritten),
              ::testing::HasSubstr("\"evidence_kind\":\"unwritten-form\",\"evidence\":[],"
                                   "\"counts\":[[\"mả\",9772],[\"mã\",0]],\"reason\":"));
  std::get<UnwrittenFormEvidence>(unwritten.finding.evidence).written_count = 2;
  EXPECT_THAT(FormatFinding("-", unwritten, ColumnUnit::kChars), ::testing::HasSubstr(", mã 2)"));
  // Known to the dictionary alone.
  unwritten.finding.evidence = UnwrittenFormEvidence{{Text("mả"_dc), Text("mã"_dc), 0, 0}};
  EXPECT_EQ(FormatFinding("-", unwritten, ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (mả is a known syllable, mã is not)\n");

  LocatedFinding listed = Sample();
  listed.finding.written = Text("nhiểu"_dc);
  listed.finding.suggestion = Text("nhiều"_dc);
  listed.finding.other_suggestions = {Text("nhiễu"_dc), Text("nhiêu"_dc)};
  listed.finding.evidence = ToneChoiceEvidence{};
  EXPECT_EQ(FormatFinding("-", listed, ColumnUnit::kChars),
            "-:3:14: nhiểu -> nhiều? (or nhiễu, nhiêu)\n");
  EXPECT_FALSE(IsStrong(listed.finding));
  listed.finding.evidence = CompoundEvidence{};
  EXPECT_FALSE(IsStrong(listed.finding));
}

TEST(FormatFinding, CallsAnUnknownSyllableSoWithoutATwin) {
  LocatedFinding unknown = Sample();
  unknown.finding.evidence = UnknownEvidence{};
  unknown.finding.suggestion.clear();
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
