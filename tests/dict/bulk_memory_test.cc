#include "dict/bulk_memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vantole {
namespace {

// Blocks from the heap, from regions and larger than a region, each aligned and none
// overlapping another: each is filled with its own byte, and all are read back after the last
// is taken.
TEST(BulkMemory, GivesAlignedBlocksThatDoNotOverlap) {
  BulkMemory memory;
  struct Taken {
    unsigned char* at;
    std::size_t size;
  };
  std::vector<Taken> taken;
  std::vector<std::size_t> sizes = {1, 100'000, 3'000'000, 7};
  for (int i = 0; i < 80; ++i) sizes.push_back(std::size_t{1} << 16);  // past a region
  sizes.push_back(2'000'000);  // longer than what its region has left
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    auto* const at = static_cast<unsigned char*>(memory.Take(sizes[i]));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignof(std::max_align_t), 0u) << i;
    std::memset(at, static_cast<int>(i % 251), sizes[i]);
    taken.push_back({at, sizes[i]});
  }
  for (std::size_t i = 0; i < taken.size(); ++i) {
    for (std::size_t at = 0; at < taken[i].size; at += 997) {
      ASSERT_EQ(taken[i].at[at], i % 251) << i << " " << at;
    }
    ASSERT_EQ(taken[i].at[taken[i].size - 1], i % 251) << i;
  }
}

}  // namespace
}  // namespace vantole
