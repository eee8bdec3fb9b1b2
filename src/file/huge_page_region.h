// Fresh zeroed memory that the system is asked to map in 2 MiB huge pages: a block of megabytes
// written once then costs a fault and a page's bookkeeping every 2 MiB, not every 4 KiB.
#pragma once

#include <cstddef>

namespace vantole {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// `bytes` rounded up to whole huge pages: what MapHugePageRegion maps and munmap gives back.
constexpr std::size_t HugePageRegionBytes(std::size_t bytes) {
  return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

// HugePageRegionBytes(bytes) of zeros aligned to a huge page, or nullptr when there is no memory.
// Where the system declines huge pages the region is small pages, as any mapping.
void* MapHugePageRegion(std::size_t bytes);

}  // namespace vantole
