#include "scan/memo_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <sys/mman.h>

#include "file/huge_page_region.h"
#endif

namespace vantole {

#ifdef __EMSCRIPTEN__

// The browser's memory has no pages to share: each memo is an allocation of its own.
void* TakeMemoMemory() {
  void* memory = std::aligned_alloc(64, kMemoBytes);
  if (memory == nullptr) throw std::bad_alloc();
  std::memset(memory, 0, kMemoBytes);
  return memory;
}

void GiveBackMemoMemory(void* memory) {
  std::free(memory);
}

#else

namespace {

constexpr std::size_t kRegionBytes = 2 * kMemoBytes;
static_assert(kRegionBytes == kHugePageBytes);
constexpr unsigned kBothMemos = 0b11;

struct Region {
  char* start = nullptr;
  unsigned taken = 0;  // bit i: memo i is in use
  unsigned used = 0;   // bit i: memo i has been written since the region was mapped
};

class MemoRegions {
 public:
  void* Take() {
    const std::lock_guard lock(mutex_);
    auto region = std::find_if(regions_.begin(), regions_.end(),
                               [](const Region& r) { return r.taken != kBothMemos; });
    if (region == regions_.end()) {
      regions_.reserve(regions_.size() + 1);
      char* const start = static_cast<char*>(MapHugePageRegion(kRegionBytes));
      if (start == nullptr) throw std::bad_alloc();
      region = regions_.insert(regions_.end(), Region{start});
    }
    const unsigned memo = region->taken & 1 ? 1 : 0;
    char* memory = region->start + memo * kMemoBytes;
    // A fresh mapping is zero already; memory that a memo wrote is zeroed again.
    if (region->used & (1u << memo)) std::memset(memory, 0, kMemoBytes);
    region->taken |= 1u << memo;
    region->used |= 1u << memo;
    return memory;
  }

  void GiveBack(void* memory) {
    const std::lock_guard lock(mutex_);
    auto* byte = static_cast<char*>(memory);
    const auto region = std::find_if(regions_.begin(), regions_.end(), [&](const Region& r) {
      return byte >= r.start && byte < r.start + kRegionBytes;
    });
    region->taken &= ~(1u << ((byte - region->start) / kMemoBytes));
    if (region->taken == 0) {
      ::munmap(region->start, kRegionBytes);
      regions_.erase(region);
    }
  }

 private:
  std::mutex mutex_;
  std::vector<Region> regions_;
};

// Never destroyed: a memo in an object that outlives the program's statics still gives its
// memory back to it.
MemoRegions& Regions() {
  static MemoRegions* const regions = new MemoRegions;
  return *regions;
}

}  // namespace

void* TakeMemoMemory() {
  return Regions().Take();
}

void GiveBackMemoMemory(void* memory) {
  Regions().GiveBack(memory);
}

#endif

}  // namespace vantole
