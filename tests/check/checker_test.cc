// Tests for finding swapped hỏi/ngã marks in a text, on a small hand-made index.
#include "check/checker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_lines.h"
#include "support/fixture_index.h"

namespace vantole {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const EvidenceIndex& Index() {
  static const EvidenceIndex index = FixtureIndex(
      {"mồ mả", "suy nghĩ", "nghỉ ngơi", "sữa chua", "bản đồ", "mã số", "ngả nghiêng", "ngã ba"},
      {"ăn ngay nói thẳng"});
  return index;
}

TEST(CheckText, FindsTheSwappedMarkAndPassesTheRightOne) {
  const struct {
    std::string_view wrong, finding, right;
  } cases[] = {
      {"Thăm mồ mã ông bà.", "t:1:9: mã -> mả (mồ mả)", "Thăm mồ mả ông bà."},
      {"Tôi suy nghỉ mãi.", "t:1:9: nghỉ -> nghĩ (suy nghĩ)", "Tôi suy nghĩ mãi."},
      {"Ăn sửa chua.", "t:1:4: sửa -> sữa (sữa chua)", "Ăn sữa chua."},
      {"Xem bãn đồ", "t:1:5: bãn -> bản (bản đồ)", "Xem bản đồ"},
      {"ăn ngay nói thẵng", "t:1:13: thẵng -> thẳng (ăn ngay nói thẳng)", "ăn ngay nói thẳng"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(CheckLines(c.wrong, Index()), ElementsAre(c.finding));
    EXPECT_THAT(CheckLines(c.right, Index()), IsEmpty()) << c.right;
  }
}

TEST(CheckText, ReportsNothingWithoutEvidenceOrWhenBothFormsHaveSome) {
  for (const std::string_view text :
       {"mả", "mồ, mã", "mồ mã số", "mồ (mã)", "suy. nghỉ", "tôi nghỉ", "thẻ", "ngả"}) {
    EXPECT_THAT(CheckLines(text, Index()), IsEmpty()) << text;
  }
}

TEST(CheckText, ReportsAnUnknownSpellingWhoseTwinIsKnown) {
  EXPECT_THAT(CheckLines("xem bãn, sửa.", Index()),
              ElementsAre("t:1:5: bãn -> bản (bản is known, bãn is not)",
                          "t:1:10: sửa -> sữa (sữa is known, sửa is not)"));
  // A phrase is evidence only when all of it is there.
  EXPECT_THAT(CheckLines("ngay nói thẵng", Index()),
              ElementsAre("t:1:10: thẵng -> thẳng (thẳng is known, thẵng is not)"));
}

TEST(CheckText, KeepsTheCaseOfTheWrittenWord) {
  EXPECT_THAT(CheckLines("MỒ MÃ", Index()), ElementsAre("t:1:4: MÃ -> MẢ (mồ mả)"));
  EXPECT_THAT(CheckLines("Mồ Mã", Index()), ElementsAre("t:1:4: Mã -> Mả (mồ mả)"));
  EXPECT_THAT(CheckLines("MỒ mã", Index()), ElementsAre("t:1:4: mã -> mả (mồ mả)"));
}

TEST(CheckText, ReadsDecomposedLettersAndCountsColumnsInComposedCharacters) {
  EXPECT_THAT(CheckLines("mo\u0302\u0300 ma\u0303", Index()),
              ElementsAre("t:1:4: mã -> mả (mồ mả)"));
  EXPECT_THAT(CheckLines("a\u0300 mồ ma\u0303", Index()), ElementsAre("t:1:6: mã -> mả (mồ mả)"));
}

TEST(CheckText, NumbersLinesAndJoinsPhrasesAcrossLineEndsButNotBlankLines) {
  const std::string_view text =
      "dòng một\r\n"
      "thăm mồ\n"
      "mã ông bà, bản\n"
      "\n"
      "đồ xem bãn\n"
      "  đồ";
  EXPECT_THAT(CheckLines(text, Index()),
              ElementsAre("t:3:1: mã -> mả (mồ mả)", "t:5:8: bãn -> bản (bản đồ)"));
  EXPECT_THAT(CheckLines("suy\n\nnghỉ\nmồ.\nmã", Index()), IsEmpty());
}

TEST(CheckText, JoinsHyphenatedSyllables) {
  EXPECT_THAT(CheckLines("mồ-mã", Index()), ElementsAre("t:1:4: mã -> mả (mồ mả)"));
}

TEST(CheckText, AbstainsOnUrlsMailAddressesCodeAndTheUsersWords) {
  for (const std::string_view text :
       {"http://mồ.vn/mã", "mồ mã@thư.vn", "mồ_mã", "mồ mã2", "mồ mãSố", "x = mồ.mã"}) {
    EXPECT_THAT(CheckLines(text, Index()), IsEmpty()) << text;
  }
  EXPECT_THAT(CheckLines("thăm mồ mã", Index(), ParseOwnWords("ông\nMã\n")), IsEmpty());
  EXPECT_THAT(CheckLines("thăm mồ mã", Index(), ParseOwnWords("mả\n")),
              ElementsAre("t:1:9: mã -> mả (mồ mả)"));
}

TEST(CheckText, ReportsEveryFindingInTextOrder) {
  EXPECT_THAT(CheckLines("mồ mã, suy nghỉ và bãn đồ", Index()),
              ElementsAre("t:1:4: mã -> mả (mồ mả)", "t:1:12: nghỉ -> nghĩ (suy nghĩ)",
                          "t:1:20: bãn -> bản (bản đồ)"));
}

TEST(CheckText, KeepsJudgingAcrossALongPhrase) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "thăm ";
  text += "mồ mã";
  EXPECT_THAT(CheckLines(text, Index()), ElementsAre("t:1:504: mã -> mả (mồ mả)"));
}

}  // namespace
}  // namespace vantole
