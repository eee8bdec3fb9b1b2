#include "file/huge_page_region.h"

#include <sys/mman.h>

#include <cstdint>

namespace vantole {

void* MapHugePageRegion(std::size_t bytes) {
  const std::size_t size = HugePageRegionBytes(bytes);
  // A huge page must start at a multiple of its size: a huge page more is mapped and what lies
  // outside the aligned region given back.
  void* mapped = ::mmap(nullptr, size + kHugePageBytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto first = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (first + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
  if (aligned > first) ::munmap(mapped, aligned - first);
  const std::uintptr_t end = first + size + kHugePageBytes;
  if (end > aligned + size) ::munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
  void* region = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  ::madvise(region, size, MADV_HUGEPAGE);
#endif
  return region;
}

}  // namespace vantole
