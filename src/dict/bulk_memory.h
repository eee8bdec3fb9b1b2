// Memory for stores that only grow and go together, such as a long run of lookups keeps.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vantole {

// Hands out blocks in order and frees them all when it goes, with no header and no free for each.
// The first 128 KiB come from the heap, the rest from regions of 2 MiB, whose pages are faulted in
// only as blocks reach them: a short run never maps a region. (In huge pages the 550 KiB that
// 10,000 words keep would fault in once instead of 140 times, but a fresh huge page costs
// milliseconds where the system gave it back, as a virtual machine does to its host.)
class BulkMemory {
 public:
  BulkMemory() = default;
  BulkMemory(const BulkMemory&) = delete;
  BulkMemory& operator=(const BulkMemory&) = delete;

  // `bytes` aligned as new aligns; throws std::bad_alloc when there is no memory.
  void* Take(std::size_t bytes);

 private:
  struct Free {
    void operator()(void* memory) const;
  };

  static constexpr std::size_t kHeapBytes = std::size_t{1} << 17;
  static constexpr std::size_t kRegionBytes = std::size_t{1} << 21;

  std::vector<std::unique_ptr<void, Free>> taken_;  // every block and region given out
  std::size_t from_heap_ = 0;
  char* next_ = nullptr;  // in the last region
  std::size_t left_ = 0;
};

}  // namespace vantole
