#include "dict/node_arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantole {
namespace {

// Pieces of every size and alignment, across many blocks: each aligned, and none overlapping
// another (each is filled with its own byte, and all are read back after the last is given).
TEST(NodeArena, GivesAlignedPiecesThatDoNotOverlap) {
  BulkMemory memory;
  NodeArena arena(memory);
  struct Given {
    unsigned char* at;
    std::size_t size;
  };
  std::vector<Given> given;
  for (std::size_t i = 0; i < 5000; ++i) {
    const std::size_t size = 1 + i % NodeArena::kLargest;
    const std::size_t alignment = std::size_t{1} << (i % 5);
    auto* const at = static_cast<unsigned char*>(arena.Allocate(size, alignment));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignment, 0u) << i;
    std::memset(at, static_cast<int>(i % 251), size);
    given.push_back({at, size});
  }
  for (std::size_t i = 0; i < given.size(); ++i) {
    for (std::size_t b = 0; b < given[i].size; ++b) {
      ASSERT_EQ(given[i].at[b], i % 251) << i;
    }
  }
}

// A map whose bucket arrays outgrow the arena's pieces, and keys long enough to need the heap.
TEST(NodeArena, ServesAMapThatGrows) {
  BulkMemory memory;
  NodeArena arena(memory);
  using Allocator = NodeAllocator<std::pair<const std::string, int>>;
  std::unordered_map<std::string, int, std::hash<std::string>, std::equal_to<>, Allocator> map{
      Allocator(arena)};
  for (int i = 0; i < 20000; ++i)
    map.emplace("a key long enough for the heap " + std::to_string(i), i);
  ASSERT_EQ(map.size(), 20000u);
  for (int i = 0; i < 20000; i += 997) {
    EXPECT_EQ(map.at("a key long enough for the heap " + std::to_string(i)), i);
  }
}

}  // namespace
}  // namespace vantole
