// Tests for the hash table of syllable code pairs.
#include "check/pair_set.h"

#include <gtest/gtest.h>

namespace vantole {
namespace {

TEST(PairSet, HoldsEveryPairAddedAndNoneElse) {
  constexpr int kCodes = 300;
  PairSet set = PairSetFor(kCodes * 3);
  // Pairs that share either code, the same two codes in both orders, and one added twice.
  for (int code = 1; code <= kCodes; ++code) {
    const auto c = static_cast<SyllableCode>(code);
    AddPair(set, c, 1);
    AddPair(set, 2, c);
    AddPair(set, c, 0xFFFF);
  }
  AddPair(set, 5, 0xFFFF);
  for (int code = 3; code <= kCodes; ++code) {
    const auto c = static_cast<SyllableCode>(code);
    ASSERT_TRUE(HasPair(set, c, 1)) << code;
    ASSERT_TRUE(HasPair(set, 2, c)) << code;
    ASSERT_FALSE(HasPair(set, 1, c)) << code;
    ASSERT_FALSE(HasPair(set, c, 2)) << code;
    ASSERT_FALSE(HasPair(set, c, c)) << code;
  }
  EXPECT_TRUE(HasPair(set, 5, 0xFFFF));
  EXPECT_FALSE(HasPair(set, 0xFFFF, 5));
  EXPECT_FALSE(HasPair(set, kCodes + 1, 1));
}

TEST(PairSet, HoldsNoPairOfTwoZerosAndAnEmptySetNone) {
  PairSet set = PairSetFor(2);
  AddPair(set, 0, 0);  // the empty slots' mark, left out
  AddPair(set, 0, 3);
  EXPECT_FALSE(HasPair(set, 0, 0));
  EXPECT_TRUE(HasPair(set, 0, 3));
  EXPECT_FALSE(HasPair(set, 3, 0));
  EXPECT_FALSE(HasPair(PairSet{}, 0, 0));
  EXPECT_FALSE(HasPair(PairSet{}, 2, 3));
}

}  // namespace
}  // namespace vantole
