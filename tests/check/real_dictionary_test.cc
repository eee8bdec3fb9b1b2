// Tests of the checker on the dictionary of the build: sentences with a swapped mark, and the
// same sentences written right.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "check/check_data.h"
#include "check/dictionary_index.h"
#include "check_lines.h"
#include "dict/data_file_reader.h"
#include "text/tone_swap.h"
#include "text/unicode.h"

namespace vantole {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The build's data file, and its companion beside it `with_text`, as the tool loads them.
EvidenceIndex LoadIndex(bool with_text) {
  if (with_text) {
    CheckData data = LoadCheckData(VANTOLE_DATA_FILE);
    if (!data.index) throw std::runtime_error(VANTOLE_DATA_FILE ": " + data.error);
    // As a checker does, for the tests that ask the index itself.
    data.index->Prepare();
    return std::move(*data.index);
  }
  LoadedDataFile loaded;
  const Damage damage = ReadDataFile(VANTOLE_DATA_FILE, loaded);
  if (damage) throw std::runtime_error(VANTOLE_DATA_FILE ": " + *damage);
  return BuildEvidenceIndex(loaded.dictionary);
}

// The dictionary alone, as without a companion file.
std::vector<std::string> Check(std::string_view text) {
  // Loaded on the first call and kept for the rest of the process. If LoadIndex throws, the static
  // stays uninitialised and the next call tries again.
  static const EvidenceIndex index = LoadIndex(false);
  return CheckLines(text, index);
}

// The dictionary and the reference text of the build.
std::vector<std::string> CheckWithText(std::string_view text) {
  static const EvidenceIndex index = LoadIndex(true);
  return CheckLines(text, index);
}

// The checker reads a syllable's two codes and its twin's from one table, and a common one's
// from a smaller table first: all must agree with the dictionary's and the text's own tables.
TEST(RealDictionary, GivesEverySpellingTheCodesOfItsOwnTables) {
  const EvidenceIndex index = LoadIndex(true);
  ASSERT_GT(index.CommonSpellings(), 1000u);
  std::vector<std::uint64_t> keys;
  for (const auto& slot : index.DictionarySpellings().slots) keys.push_back(slot.key);
  const StoredNumbers<std::uint64_t>& text_syllables = index.ReferenceText().tables.syllables;
  for (std::size_t i = 0; i < text_syllables.size(); ++i) keys.push_back(text_syllables[i]);
  std::size_t checked = 0;
  for (const std::uint64_t key : keys) {
    if (key == 0) continue;
    const Text spelling = SpellingOfKey(key);
    const SpellingFacts facts = index.FactsOfKey(SpellingKeyOf(spelling));
    ASSERT_EQ(facts.codes.dictionary, index.DictionaryCodeOf(spelling)) << ToUtf8(spelling);
    ASSERT_EQ(facts.codes.text, TextIndexOf(index.ReferenceText(), spelling)) << ToUtf8(spelling);
    if (CarriesHoiOrNga(spelling)) {
      const Text twin = SwapTone(spelling);
      ASSERT_EQ(facts.twin.dictionary, index.DictionaryCodeOf(twin)) << ToUtf8(spelling);
      ASSERT_EQ(facts.twin.text, TextIndexOf(index.ReferenceText(), twin)) << ToUtf8(spelling);
    }
    ++checked;
  }
  EXPECT_GT(checked, 2 * index.CommonSpellings());
}

// Each row is checked both ways: the wrong sentence must give exactly that finding and the
// corrected one none, so a false alarm on the right mark fails too. The evidence may be the
// syllable before (mồ mả), the one after (sữa chua), both (nói rõ, rõ ràng), or, in the last two
// rows, how many words each spelling forms.
TEST(RealDictionary, FindsTheSwappedMarkAndPassesTheRightOne) {
  const struct {
    std::string_view wrong, finding, right;
  } cases[] = {
      {"Thăm mồ mã ông bà.", "t:1:9: mã -> mả (mồ mả)", "Thăm mồ mả ông bà."},
      {"Tôi suy nghỉ mãi.", "t:1:9: nghỉ -> nghĩ (suy nghĩ)", "Tôi suy nghĩ mãi."},
      {"Bé uống sửa chua.", "t:1:9: sửa -> sữa (sữa chua)", "Bé uống sữa chua."},
      {"Xem bãn đồ.", "t:1:5: bãn -> bản (bản đồ)", "Xem bản đồ."},
      {"Cũng cố niềm tin.", "t:1:1: Cũng -> Củng (củng cố)", "Củng cố niềm tin."},
      {"Nghĩ ngơi một lát.", "t:1:1: Nghĩ -> Nghỉ (nghỉ ngơi)", "Nghỉ ngơi một lát."},
      {"Sẳn sàng lên đường.", "t:1:1: Sẳn -> Sẵn (sẵn sàng)", "Sẵn sàng lên đường."},
      {"Giử gìn sức khỏe.", "t:1:1: Giử -> Giữ (giữ gìn)", "Giữ gìn sức khỏe."},
      {"Đi đến ngả ba.", "t:1:8: ngả -> ngã (ngã ba)", "Đi đến ngã ba."},
      {"Bão vệ tổ quốc.", "t:1:1: Bão -> Bảo (bảo vệ)", "Bảo vệ tổ quốc."},
      {"Nói rỏ ràng.", "t:1:5: rỏ -> rõ (nói rõ, rõ ràng)", "Nói rõ ràng."},
      {"Tôi củng vậy.", "t:1:5: củng -> cũng (cũng vậy)", "Tôi cũng vậy."},
      {"Hiểu lẻ phải.", "t:1:6: lẻ -> lẽ (lẽ phải)", "Hiểu lẽ phải."},
      {"Tôi về đễ ăn cơm.", "t:1:8: đễ -> để (để forms far more words)", "Tôi về để ăn cơm."},
      {"Con lữa cháy.", "t:1:5: lữa -> lửa (lửa forms far more words)", "Con lửa cháy."},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(Check(c.wrong), ElementsAre(c.finding));
    EXPECT_THAT(Check(c.right), IsEmpty()) << c.right;
  }
}

// The counts move with the language packs' versions: the tests name the evidence, not figures.
TEST(RealDictionaryWithText, FindsTheEverydayWordsThatFormNoCompound) {
  const struct {
    std::string_view wrong, finding_start, right;
  } cases[] = {
      {"Thư đả được gửi.", "t:1:5: đả -> đã (", "Thư đã được gửi."},
      {"Tôi sẻ đến.", "t:1:5: sẻ -> sẽ (", "Tôi sẽ đến."},
      {"Nhấn để mỡ thẻ mới.", "t:1:9: mỡ -> mở (", "Nhấn để mở thẻ mới."},
      {"Tôi củng đi.", "t:1:5: củng -> cũng (", "Tôi cũng đi."},
      {"Con vẻ tranh.", "t:1:5: vẻ -> vẽ (", "Con vẽ tranh."},
  };
  for (const auto& c : cases) {
    // ElementsAre around a single matcher still demands exactly one finding, though only its start
    // and one phrase of its reason are pinned.
    EXPECT_THAT(CheckWithText(c.wrong),
                ElementsAre(AllOf(StartsWith(c.finding_start),
                                  HasSubstr(" times in the reference text, "))))
        << c.wrong;
    EXPECT_THAT(CheckWithText(c.right), IsEmpty()) << c.right;
  }
}

TEST(RealDictionaryWithText, KeepsTheCompoundsAndWeighsTheirNeighbours) {
  EXPECT_THAT(CheckWithText("Thăm mồ mã ông bà."), ElementsAre("t:1:9: mã -> mả (mồ mả)"));
  EXPECT_THAT(CheckWithText("Mở bộ Sửa Hộp thoại."), IsEmpty());
  // No one writes nhiểu, and its twin is rare: the spellings to choose from, "bao nhiêu" first.
  EXPECT_THAT(CheckWithText("Trăng bao nhiểu tuổi."),
              ElementsAre("t:1:11: nhiểu -> nhiêu? (or nhiễu)"));
  EXPECT_THAT(CheckWithText("Nhà cũa tôi."),
              ElementsAre(AllOf(StartsWith("t:1:5: cũa -> của (của "),
                                EndsWith(" times in the reference text, cũa never)"))));
}

// An all-capital word gets an all-capital suggestion. In the second sentence the marks are
// separate code points, so the wrong word starts at the 11th code point as written, yet it is
// reported at column 9, where it stands once the letters are composed.
TEST(RealDictionary, ReadsCapitalsAndDecomposedLetters) {
  EXPECT_THAT(Check("THĂM MỒ MÃ"), ElementsAre("t:1:9: MÃ -> MẢ (mồ mả)"));
  EXPECT_THAT(Check("thăm mo\u0302\u0300 ma\u0303"), ElementsAre("t:1:9: mã -> mả (mồ mả)"));
}

}  // namespace
}  // namespace vantole
