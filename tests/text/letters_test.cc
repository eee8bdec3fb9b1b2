/*
 * Checks the two letter tables and the case folding that must agree with them. Both tables hold 93
 * letters, the 26 of ASCII and then 67 Vietnamese ones, and the same position in each means the
 * same letter in the other case. The last test relies on that order to check FoldCase over the
 * whole table.
 */
#include "text/letters.h"

#include <gtest/gtest.h>

#include "text/display_literal.h"

namespace vantole {
namespace {

TEST(LetterTables, HoldBothCasesPositionForPosition) {
  ASSERT_EQ(UpperLetters().size(), 93u);
  ASSERT_EQ(LowerLetters().size(), 93u);
  EXPECT_EQ(UpperLetters().substr(0, 26), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(LowerLetters().substr(0, 26), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(UpperLetters().substr(26),
            "ĐÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶÉÈẺẼẸÊẾỀỂỄỆÍÌỈĨỊÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢÚÙỦŨỤƯỨỪỬỮỰÝỲỶỸỴ"_dc);
  EXPECT_EQ(LowerLetters().substr(26),
            "đáàảãạâấầẩẫậăắằẳẵặéèẻẽẹêếềểễệíìỉĩịóòỏõọôốồổỗộơớờởỡợúùủũụưứừửữựýỳỷỹỵ"_dc);
}

TEST(LetterTables, AllCodesDifferAndNoneIsAnAsciiLetter) {
  const Text all = UpperLetters().substr(26) + LowerLetters().substr(26);
  // Finding a code first at its own position proves that no earlier letter has it.
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all.find(all[i]), i) << "code " << int(CodeAt(all, i)) << " twice";
    EXPECT_FALSE(std::isalpha(CodeAt(all, i)) && CodeAt(all, i) < 128);
  }
  // Only the lower-case letters are held to codes from 128 up; some capitals lie among the control
  // codes, such as Ệ at 6.
  for (std::size_t i = 26; i < LowerLetters().size(); ++i)
    EXPECT_GE(CodeAt(LowerLetters(), i), 128);
}

struct FoldCase_ {
  Code key;
  Code folded;
};

TEST(FoldCase, TurnsEveryUpperCaseLetterAndNothingElse) {
  // The codes 2, 29 and 6 are capitals and fold, while their neighbours 1, 8, 13 and 27 are no
  // letters and must come back unchanged.
  const FoldCase_ cases[] = {
      {'A', 'a'}, {'Z', 'z'},   {0xC1, 0xE1}, {0xF1, 0xC7}, {2, 0xE5},  {29, 0xBB},
      {'a', 'a'}, {0xE1, 0xE1}, {'\'', '\''}, {'^', '^'},   {'-', '-'}, {'1', '1'},
      {1, 1},     {8, 8},       {13, 13},     {0x91, 0x91}, {27, 27},   {6, 0x8C},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldCase(c.key), c.folded) << "key " << int(c.key);
}

TEST(FoldCase, FoldsEachOfTheNinetyThreeUpperLetters) {
  for (std::size_t i = 0; i < UpperLetters().size(); ++i) {
    EXPECT_EQ(FoldCase(CodeAt(UpperLetters(), i)), CodeAt(LowerLetters(), i));
  }
}

}  // namespace
}  // namespace vantole
