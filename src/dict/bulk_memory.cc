/*
 * Hands out blocks by moving a pointer through the current region, with a separate malloc for
 * single blocks while the heap allowance lasts.
 */
#include "dict/bulk_memory.h"

#include <cstdlib>
#include <new>

namespace vantole {

void BulkMemory::Free::operator()(void* memory) const {
  std::free(memory);
}

void* BulkMemory::Take(std::size_t bytes) {
  bytes = (bytes + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
          alignof(std::max_align_t);
  void* memory = nullptr;
  if (bytes <= left_) {
    memory = next_;
  } else if (from_heap_ + bytes <= kHeapBytes || bytes > kRegionBytes) {
    memory = std::malloc(bytes);
    if (memory == nullptr) throw std::bad_alloc();
    taken_.emplace_back(memory);
    from_heap_ += bytes;
    return memory;
  } else {
    // The rest of the last region is left: a block is never split over two.
    memory = std::malloc(kRegionBytes);
    if (memory == nullptr) throw std::bad_alloc();
    taken_.emplace_back(memory);
    left_ = kRegionBytes;
  }
  next_ = static_cast<char*>(memory) + bytes;
  left_ -= bytes;
  return memory;
}

}  // namespace vantole
