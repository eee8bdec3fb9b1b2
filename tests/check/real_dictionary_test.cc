// Tests of the checker on the dictionary of the build: sentences with a swapped mark, and the
// same sentences written right.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/dictionary_index.h"
#include "check_lines.h"
#include "dict/data_file_reader.h"

namespace vantole {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const EvidenceIndex& RealIndex() {
  static const EvidenceIndex index = [] {
    LoadedDataFile loaded;
    const Damage damage = ReadDataFile(VANTOLE_DATA_FILE, loaded);
    if (damage) throw std::runtime_error(VANTOLE_DATA_FILE ": " + *damage);
    return BuildEvidenceIndex(loaded.dictionary);
  }();
  return index;
}

std::vector<std::string> Check(std::string_view text) {
  return CheckLines(text, RealIndex());
}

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

TEST(RealDictionary, ReadsCapitalsAndDecomposedLetters) {
  EXPECT_THAT(Check("THĂM MỒ MÃ"), ElementsAre("t:1:9: MÃ -> MẢ (mồ mả)"));
  EXPECT_THAT(Check("thăm mo\u0302\u0300 ma\u0303"), ElementsAre("t:1:9: mã -> mả (mồ mả)"));
}

}  // namespace
}  // namespace vantole
