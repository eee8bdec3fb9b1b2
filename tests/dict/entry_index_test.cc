// The index of entries by code: the walk's order within a code, and codes the table cannot hold.
#include "dict/entry_index.h"

#include <gtest/gtest.h>

namespace vantole {
namespace {

std::vector<std::pair<int, int>> Places(std::span<const EntryPlace> places) {
  std::vector<std::pair<int, int>> pairs;
  for (const EntryPlace place : places) pairs.emplace_back(place.block, place.offset);
  return pairs;
}

TEST(EntryIndex, GroupsByCodeInTheOrderAdded) {
  constexpr SyllableCode kA = 1 << kRhymeIndexBits | 2;  // initial class 1, rhyme 2
  constexpr SyllableCode kB = 31 << kRhymeIndexBits | 3;
  EntryIndexBuilder builder;
  builder.AddHeaded(kB, {0, 9});
  builder.AddHeaded(kA, {0, 3});
  builder.AddHeaded(kB, {2, 0});
  builder.AddHeaded(kA, {1, 6});
  builder.AddCompoundList(kA, {4, 12});
  // Rhyme 4 is past the table's three rhymes, rhyme 0 is none.
  builder.AddHeaded(1 << kRhymeIndexBits | 4, {5, 5});
  builder.AddHeaded(1 << kRhymeIndexBits, {5, 5});
  const EntryIndex index = builder.Finish(3);

  EXPECT_EQ(Places(HeadedBy(index, kA)), (std::vector<std::pair<int, int>>{{0, 3}, {1, 6}}));
  EXPECT_EQ(Places(HeadedBy(index, kB)), (std::vector<std::pair<int, int>>{{0, 9}, {2, 0}}));
  EXPECT_EQ(Places(CompoundListsNaming(index, kA)), (std::vector<std::pair<int, int>>{{4, 12}}));
  EXPECT_TRUE(CompoundListsNaming(index, kB).empty());
  for (const SyllableCode none : {0, 1 << kRhymeIndexBits | 4, 0xFFFF, 1 << kRhymeIndexBits | 1}) {
    SCOPED_TRACE(none);
    EXPECT_TRUE(HeadedBy(index, static_cast<SyllableCode>(none)).empty());
  }
  EXPECT_TRUE(HeadedBy(EntryIndex{}, kA).empty());
}

}  // namespace
}  // namespace vantole
