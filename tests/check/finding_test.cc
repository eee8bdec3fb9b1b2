// Tests for the two printed forms of a finding.
#include "check/finding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "text/display_literal.h"

namespace vantole {
namespace {

Finding Sample() {
  return {3, 14, Text("Mã"_dc), Text("Mả"_dc), {Text("mồ mả"_dc), Text("mả táng"_dc)}};
}

TEST(FormatFinding, WritesFileLineColumnWordTwinAndEvidence) {
  EXPECT_EQ(FormatFinding("bài.txt", Sample()), "bài.txt:3:14: Mã -> Mả (mồ mả, mả táng)\n");
}

TEST(FormatFinding, SaysWhenOnlyTheTwinIsKnown) {
  Finding finding = Sample();
  finding.evidence.clear();
  EXPECT_EQ(FormatFinding("-", finding), "-:3:14: Mã -> Mả (Mả is known, Mã is not)\n");
  EXPECT_THAT(FormatFindingJson("-", finding), ::testing::HasSubstr("\"evidence\":[]}"));
}

TEST(FormatFinding, SaysWhenTheTwinFormsFarMoreWords) {
  Finding finding = Sample();
  finding.evidence.clear();
  finding.twin_commoner = true;
  EXPECT_EQ(FormatFinding("-", finding), "-:3:14: Mã -> Mả (Mả forms far more words)\n");
}

TEST(FormatFindingJson, WritesTheSameFieldsAsOneObject) {
  EXPECT_EQ(FormatFindingJson("bài.txt", Sample()),
            "{\"file\":\"bài.txt\",\"line\":3,\"column\":14,\"word\":\"Mã\",\"suggestion\":\"Mả\","
            "\"evidence\":[\"mồ mả\",\"mả táng\"]}\n");
}

TEST(FormatFindingJson, EscapesFileNames) {
  const std::string json = FormatFindingJson("a\"b\\c\td\xFF", Sample());
  EXPECT_TRUE(json.starts_with("{\"file\":\"a\\\"b\\\\c\\u0009d\xEF\xBF\xBD\",")) << json;
}

}  // namespace
}  // namespace vantole
