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
  static const EvidenceIndex index =
      FixtureIndex({"mồ mả", "suy nghĩ", "nghỉ ngơi", "sữa chua", "bản đồ", "mã số", "ngả nghiêng",
                    "ngã ba", "mãi mãi", "thẻ bài"},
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

TEST(CheckText, OffersTheKnownTwinOfAFormThatNoOneWritesAndNoFixWhereNothingKnowsEither) {
  EXPECT_THAT(CheckLines("xem bãn, sửa.", Index()),
              ElementsAre("t:1:5: bãn -> bản (bản is a known syllable, bãn is not)",
                          "t:1:10: sửa -> sữa (sữa is a known syllable, sửa is not)"));
  // A phrase is evidence only when all of it is there: without it, its syllable is known.
  EXPECT_THAT(CheckLines("ngay nói thẵng", Index()),
              ElementsAre("t:1:10: thẵng -> thẳng (thẳng is a known syllable, thẵng is not)"));
  EXPECT_THAT(CheckLines("bẫn", Index()), ElementsAre("t:1:1: bẫn: not a known syllable"));
}

std::string Repeated(std::string_view line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += std::string(line) + "\n";
  return out;
}

// A dictionary with a reference text: đã far commoner than đả, sẻ seen only after chia, and
// "hộp thoại" a word of the list without a mark.
const EvidenceIndex& TextIndex() {
  static const EvidenceIndex index = FixtureIndex(
      {"mồ mả", "sữa hộp", "sửa chữa", "đả thương"}, {},
      FixtureText(Repeated("tôi đã đi", 50) + Repeated("sẽ đến", 60) + Repeated("chia sẻ", 10) +
                      Repeated("tôi đã thương", 3) + "đả kích\nnhờ mở hộp thoại\n",
                  {"hộp thoại"}));
  return index;
}

TEST(CheckText, WeighsTheWrittenFormAgainstItsTwinByTheReferenceText) {
  const struct {
    std::string_view wrong, finding, right;
  } cases[] = {
      {"tôi đả đi", "t:1:5: đả -> đã (tôi đã 53 times in the reference text, tôi đả 0)",
       "tôi đã đi"},
      // The figures of the neighbour after it, when that one speaks for the twin.
      {"đả đi", "t:1:1: đả -> đã (đã đi 50 times in the reference text, đả đi 0)", "đã đi"},
      // The pair decides against the commoner syllable alone.
      {"chia sẽ", "t:1:6: sẽ -> sẻ (chia sẻ 10 times in the reference text, chia sẽ 0)", "chia sẻ"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(CheckLines(c.wrong, TextIndex()), ElementsAre(c.finding));
    EXPECT_THAT(CheckLines(c.right, TextIndex()), IsEmpty()) << c.right;
  }
  EXPECT_THAT(CheckLines("sẽ đến", TextIndex()), IsEmpty());
  // Known to the text alone is known: no unknown syllable, and no finding on thin figures.
  EXPECT_THAT(CheckLines("đả kích", TextIndex()), IsEmpty());
}

TEST(CheckText, WeighsOnlyTheNeighboursThatEitherFormWasSeenWith) {
  // mảng is seen 200 times, always before kết; mãng, a word of the list, once. A neighbour seen
  // with neither form leaves the two forms' counts to decide; one seen with the written form
  // speaks for it.
  const EvidenceIndex index =
      FixtureIndex({"mãng xà"}, {}, FixtureText(Repeated("mảng kết", 200) + "con mãng xà\n"));
  EXPECT_THAT(CheckLines("gán mãng", index),
              ElementsAre("t:1:5: mãng -> mảng (mảng 200 times in the reference text, mãng 1)"));
  EXPECT_THAT(CheckLines("con mãng", index), IsEmpty());
  EXPECT_THAT(CheckLines("mãng xà", index), IsEmpty());
}

TEST(CheckText, APairSeenOnceDoesNotOutweighAFarCommonerSyllable) {
  // sửa is five times commoner than sữa, which is seen once after nút: a pair seen once is no
  // proof, one seen again and again is.
  for (const auto& [times, findings] : {std::pair{1, 0u}, std::pair{5, 1u}}) {
    const EvidenceIndex index =
        FixtureIndex({}, {},
                     FixtureText(Repeated("nút sữa", times) + Repeated("uống sữa", 20 - times) +
                                 Repeated("sửa lỗi", 100)));
    EXPECT_EQ(CheckLines("bấm nút sửa", index).size(), findings) << times;
  }
}

TEST(CheckText, WeighsTheSpellingsThatAFormNoOneWritesMayStandFor) {
  // cũa is seen twice, a slip beside của; nhiễu is rare beside nhiều but for its own company.
  const EvidenceIndex index = FixtureIndex(
      {}, {},
      FixtureText(Repeated("nhà của tôi", 250) + "cũa\ncũa\n" + Repeated("nhiều người", 40) +
                  Repeated("nhiễu sóng", 3) + Repeated(".địachỉ", 3)));
  const struct {
    std::string_view text, finding;
  } cases[] = {
      {"nhà cũa tôi", "t:1:5: cũa -> của (của 250 times in the reference text, cũa 2)"},
      {"nhiểu sóng", "t:1:1: nhiểu -> nhiễu (nhiễu 3 times in the reference text, nhiểu never)"},
      // The twin is no better than the form here: the spellings to choose from, likeliest first.
      {"nhiểu người", "t:1:1: nhiểu -> nhiều? (or nhiễu)"},
      // Two syllables written as one bear two tone marks: the twin is still the one to offer.
      {".địachĩ", "t:1:2: địachĩ -> địachỉ (địachỉ 3 times in the reference text, địachĩ never)"},
  };
  for (const auto& c : cases) EXPECT_THAT(CheckLines(c.text, index), ElementsAre(c.finding));
}

TEST(CheckText, WeighsWhatThePhraseIsAboutWhereTheNeighboursSayNothing) {
  // mẩu and mẫu are as common, each in phrases of its own; "la", on every other line, is on too
  // many to tell of any.
  const EvidenceIndex index = FixtureIndex(
      {}, {},
      FixtureText(Repeated("bánh mì xốp cắt mẩu nhỏ", 20) + Repeated("mẫu đơn đăng ký", 20) +
                  Repeated("la", 7000) + Repeated("la mẫu", 10) + Repeated("la mẩu", 10)));
  const std::string finding =
      "mẫu -> mẩu (beside bánh, mì and xốp in its phrase the reference text has mẩu far more "
      "often than mẫu)";
  const struct {
    std::string_view text;
    std::vector<std::string> findings;
  } cases[] = {
      {"bánh mì xốp thêm mẫu to", {"t:1:18: " + finding}},
      // After it too: judging waits for the syllables near it.
      {"thêm mẫu to bánh mì xốp", {"t:1:6: " + finding}},
      {"bánh mì xốp thêm mẩu to", {}},
      {"đơn đăng ký thêm mẫu to", {}},
      // One syllable alone is no topic, nor one outside the phrase or too far.
      {"bánh thêm mẫu to", {}},
      {"bánh mì xốp, thêm mẫu to", {}},
      {"bánh mì xốp a b c d thêm mẫu", {}},
      {"la la la mẫu", {}},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(CheckLines(c.text, index), ::testing::ElementsAreArray(c.findings)) << c.text;
  }
}

TEST(CheckText, TakesNoCompoundOfTheTwinWithANeighbourThatBelongsToAnotherWord) {
  EXPECT_THAT(CheckLines("sửa hộp", TextIndex()), ElementsAre("t:1:1: sửa -> sữa (sữa hộp)"));
  EXPECT_THAT(CheckLines("bộ sửa hộp thoại", TextIndex()), IsEmpty());
}

TEST(CheckText, DropsACompoundOfTheTwinWhereTheTextSpeaksForTheWrittenForm) {
  EXPECT_THAT(CheckLines("đả thương", TextIndex()), IsEmpty());
  EXPECT_THAT(CheckLines("đã thương", TextIndex()), IsEmpty());
}

TEST(CheckText, TakesTheTwinsWordOverTheWrittenFormsWhereTheTextSpeaksForTheTwin) {
  const EvidenceIndex index =
      FixtureIndex({"được mả", "mã số"}, {}, FixtureText(Repeated("được mã số", 30) + "được mả\n"));
  EXPECT_THAT(CheckLines("được mả số", index), ElementsAre("t:1:6: mả -> mã (mã số)"));
  EXPECT_THAT(CheckLines("được mả", index), IsEmpty());
  // Without a text to weigh them, the written form's word clears it.
  EXPECT_THAT(CheckLines("được mả số", FixtureIndex({"được mả", "mã số"})), IsEmpty());
}

TEST(CheckText, NamesTheKindOfEvidenceItsRuleFound) {
  const EvidenceIndex index = FixtureIndex({"mồ mả", "thẳng tay"}, {"ăn ngay nói thẳng", "xe mả"});
  const auto kinds = [&](std::string_view text) {
    std::vector<std::string> found;
    CheckText(text, index, {},
              [&](const Finding& finding) { found.push_back(EvidenceKindName(finding.evidence)); });
    return found;
  };
  EXPECT_THAT(kinds("mồ mã"), ElementsAre("compound"));
  EXPECT_THAT(kinds("ăn ngay nói thẵng"), ElementsAre("phrase"));
  // The compounds come first, and a listed word of two syllables is a compound too.
  EXPECT_THAT(kinds("ăn ngay nói thẵng tay"), ElementsAre("compound"));
  EXPECT_THAT(kinds("xe mã"), ElementsAre("compound"));
  EXPECT_THAT(kinds("bãn"), ElementsAre("unknown"));
}

// A dictionary without a reference text in which "mả" is part of `twin` compounds, none with
// "số", and "mã" of `written` (0 or 1: "mã số"), known also from the phrase "xe pháo mã".
EvidenceIndex CommonerIndex(int written, int twin) {
  std::vector<std::string> compounds;
  if (written == 1) compounds.push_back("mã số");
  for (const char consonant : std::string_view("bcdghklnprtvx")) {
    for (const char vowel : std::string_view("aoiue")) {
      if (static_cast<int>(compounds.size()) - written == twin) break;
      compounds.push_back(std::string("mả ") + consonant + vowel);
    }
  }
  return FixtureIndex(compounds, {"xe pháo mã"});
}

TEST(CheckText, WithoutTheTextTakesATwinInFarMoreCompoundsForTheCommonSpelling) {
  const struct {
    int written, twin;
    std::string_view text;
    bool found;
  } cases[] = {
      {0, 20, "mã", true},  {0, 19, "mã", false},    {1, 40, "mã", true},
      {1, 39, "mã", false}, {1, 40, "mã số", false},  // the written form's compound clears it
  };
  for (const auto& c : cases) {
    const std::vector<std::string> found = CheckLines(c.text, CommonerIndex(c.written, c.twin));
    if (c.found) {
      EXPECT_THAT(found, ElementsAre("t:1:1: mã -> mả (mả forms far more words)")) << c.twin;
    } else {
      EXPECT_THAT(found, IsEmpty()) << c.written << ' ' << c.twin << ' ' << c.text;
    }
  }
}

TEST(CheckText, TakesBothTonePlacementsForOneWordAndReportsTheOtherOnRequest) {
  const EvidenceIndex index = FixtureIndex({"hỏa hoạn", "thủy thủ"});
  EXPECT_THAT(CheckLines("hõa hoạn, hoã hoạn", index),
              ElementsAre("t:1:1: hõa -> hỏa (hỏa hoạn)", "t:1:11: hoã -> hoả (hoả hoạn)"));
  EXPECT_THAT(CheckLines("hoả hoạn, thuỷ thủ", index), IsEmpty());
  const auto with = [&](std::string_view text, TonePlacement placement) {
    return CheckLines(text, index, {}, DocumentFormat::kText, placement);
  };
  EXPECT_THAT(with("Hỏa hoạn, hoả", TonePlacement::kNew),
              ElementsAre("t:1:1: Hỏa -> Hoả (tone placement: new)"));
  EXPECT_THAT(
      with("Hỏa hoạn, hoã hoạn", TonePlacement::kOld),
      ElementsAre("t:1:11: hoã -> hoả (hoả hoạn)", "t:1:11: hoã -> hõa (tone placement: old)"));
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
       {"http://mồ.vn/mã", "mồ mã@thư.vn", "mồ_mã(x)", "mồ mã2", "mồ mãSố", "x = mồ.mã"}) {
    EXPECT_THAT(CheckLines(text, Index()), IsEmpty()) << text;
  }
  // A placeholder's words are prose: "ĐỊA_CHỈ" is "địa chỉ".
  EXPECT_THAT(CheckLines("--nơi=MỒ_MÃ", Index()), ElementsAre("t:1:10: MÃ -> MẢ (mồ mả)"));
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

// One phrase over thousands of lines, some much longer than the others: the letters of the
// syllables still waiting to be judged move as the checker's stores fill and grow.
TEST(CheckText, KeepsJudgingAPhraseWhoseLettersMoveAsItGrows) {
  std::string text;
  std::vector<std::string> expected;
  for (int line = 1; line <= 3000; ++line) {
    const int before = line % 500 == 0 ? 3000 : line % 7;
    for (int k = 0; k < before; ++k) text += "thăm ";
    text += "mồ mã\n";
    expected.push_back("t:" + std::to_string(line) + ":" + std::to_string(5 * before + 4) +
                       ": mã -> mả (mồ mả)");
  }
  EXPECT_EQ(CheckLines(text, Index()), expected);
}

}  // namespace
}  // namespace vantole
