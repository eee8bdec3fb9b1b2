// Tests for the memos' memory: always zeros when taken, whichever memo wrote it before.
#include "scan/memo_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vantole {
namespace {

bool AllZero(const void* memory) {
  const auto* bytes = static_cast<const unsigned char*>(memory);
  return std::all_of(bytes, bytes + kMemoBytes, [](unsigned char b) { return b == 0; });
}

TEST(MemoMemory, IsZeroedAlignedAndApartWhenTakenAgainAfterUse) {
  // Three, so that a region is full and another is mapped; each written all over.
  std::vector<void*> taken;
  for (int i = 0; i < 3; ++i) {
    void* memory = TakeMemoMemory();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % 64, 0U);
    ASSERT_TRUE(AllZero(memory));
    std::memset(memory, 0xA5, kMemoBytes);
    taken.push_back(memory);
  }
  for (std::size_t i = 0; i < taken.size(); ++i) {
    for (std::size_t j = i + 1; j < taken.size(); ++j) {
      const auto a = reinterpret_cast<std::uintptr_t>(taken[i]);
      const auto b = reinterpret_cast<std::uintptr_t>(taken[j]);
      EXPECT_TRUE(a + kMemoBytes <= b || b + kMemoBytes <= a);
    }
  }
  // The first given back while its neighbour is in use: its memory comes back written over.
  GiveBackMemoMemory(taken[0]);
  taken[0] = TakeMemoMemory();
  EXPECT_TRUE(AllZero(taken[0]));
  for (void* memory : taken) GiveBackMemoMemory(memory);
  // All given back: a region mapped afresh.
  void* again = TakeMemoMemory();
  EXPECT_TRUE(AllZero(again));
  GiveBackMemoMemory(again);
}

}  // namespace
}  // namespace vantole
