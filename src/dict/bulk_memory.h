// Memory for stores that only grow and go together, such as a long run of lookups keeps.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vantole {

// Hands out blocks in order and frees them all when it goes. The first 128 KiB come from the
// heap, the rest from regions of 2 MiB that the system is asked to map as one huge page each:
// a page touched the first time costs this machine about 1.2 µs, so the 550 KiB of parts and
// map nodes that 10,000 words keep cost 140 faults, against one of about 50 µs. A short run
// never maps a region.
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
