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

constexpr std::size_t kRegionBytes = 2 * kMemoBytes;  // a huge page's
constexpr unsigned kBothMemos = 0b11;

struct Region {
  char* start = nullptr;
  unsigned taken = 0;  // bit i: memo i is in use
  unsigned used = 0;   // bit i: memo i has been written since the region was mapped
};

// A fresh mapping of kRegionBytes aligned to its size, which a huge page needs: twice that is
// mapped and the rest around it given back.
char* MapRegion() {
  void* mapped =
      ::mmap(nullptr, 2 * kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto first = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (first + kRegionBytes - 1) & ~(kRegionBytes - 1);
  if (aligned > first) ::munmap(mapped, aligned - first);
  const std::uintptr_t end = first + 2 * kRegionBytes;
  if (end > aligned + kRegionBytes) {
    ::munmap(reinterpret_cast<void*>(aligned + kRegionBytes), end - aligned - kRegionBytes);
  }
  auto* region = reinterpret_cast<char*>(aligned);
  // Only a request: where the system declines, the region is small pages, as before.
  ::madvise(region, kRegionBytes, MADV_HUGEPAGE);
  return region;
}

class MemoRegions {
 public:
  void* Take() {
    const std::lock_guard lock(mutex_);
    auto region = std::find_if(regions_.begin(), regions_.end(),
                               [](const Region& r) { return r.taken != kBothMemos; });
    if (region == regions_.end()) {
      regions_.reserve(regions_.size() + 1);
      region = regions_.insert(regions_.end(), Region{MapRegion()});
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
