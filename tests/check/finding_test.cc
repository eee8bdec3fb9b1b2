// Tests for the two printed forms of a finding.
#include "check/finding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "text/display_literal.h"

namespace vantole {
namespace {

Finding Sample() {
  Finding finding;
  finding.line = 3;
  finding.column = 14;
  finding.written = Text("Mã"_dc);
  finding.suggestion = Text("Mả"_dc);
  finding.evidence = {Text("mồ mả"_dc), Text("mả táng"_dc)};
  return finding;
}

Finding CountedSample() {
  Finding finding = Sample();
  finding.evidence.clear();
  finding.kind = EvidenceKind::kTextFrequency;
  finding.counted_twin = Text("mồ mả"_dc);
  finding.counted_written = Text("mồ mã"_dc);
  finding.twin_count = 1234567;
  finding.written_count = 3;
  return finding;
}

TEST(FormatFinding, WritesFileLineColumnWordTwinAndEvidence) {
  EXPECT_EQ(FormatFinding("bài.txt", Sample()), "bài.txt:3:14: Mã -> Mả (mồ mả, mả táng)\n");
}

TEST(FormatFinding, SaysWhatTheReferenceTextCounted) {
  EXPECT_EQ(FormatFinding("-", CountedSample()),
            "-:3:14: Mã -> Mả (mồ mả 1,234,567 times in the reference text, mồ mã 3)\n");
}

TEST(FormatFinding, SaysWhenTheTwinFormsFarMoreWords) {
  Finding finding = Sample();
  finding.evidence.clear();
  finding.kind = EvidenceKind::kWordCount;
  EXPECT_EQ(FormatFinding("-", finding), "-:3:14: Mã -> Mả (Mả forms far more words)\n");
}

TEST(FormatFinding, CallsAnUnknownSyllableSoWithoutATwin) {
  Finding finding = Sample();
  finding.kind = EvidenceKind::kUnknown;
  finding.suggestion.clear();
  finding.evidence.clear();
  EXPECT_EQ(FormatFinding("-", finding), "-:3:14: Mã: not a known syllable\n");
  EXPECT_EQ(FormatFindingJson("-", finding),
            "{\"file\":\"-\",\"line\":3,\"column\":14,\"word\":\"Mã\",\"suggestion\":null,"
            "\"kind\":\"unknown\",\"evidence\":[]}\n");
}

TEST(FormatFindingJson, WritesTheSameFieldsAsOneObject) {
  EXPECT_EQ(FormatFindingJson("bài.txt", Sample()),
            "{\"file\":\"bài.txt\",\"line\":3,\"column\":14,\"word\":\"Mã\",\"suggestion\":\"Mả\","
            "\"kind\":\"compound\",\"evidence\":[\"mồ mả\",\"mả táng\"]}\n");
  EXPECT_THAT(FormatFindingJson("-", CountedSample()),
              ::testing::HasSubstr("\"kind\":\"frequency\",\"evidence\":[],"
                                   "\"counts\":[[\"mồ mả\",1234567],[\"mồ mã\",3]]}"));
}

TEST(FormatFindingJson, EscapesFileNames) {
  const std::string json = FormatFindingJson("a\"b\\c\td\xFF", Sample());
  EXPECT_TRUE(json.starts_with("{\"file\":\"a\\\"b\\\\c\\u0009d\xEF\xBF\xBD\",")) << json;
}

}  // namespace
}  // namespace vantole
