#include "file/file_image.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>

#include "file/huge_page_region.h"
#include "file/regular_file.h"

namespace vantole {

FileImage::~FileImage() {
  if (data_ != nullptr) ::munmap(data_, mapped_);
}

FileImageRead ReadFileImage(const std::string& path, std::size_t limit) {
  OpenedFile opened = OpenRegularFile(path);
  if (!opened.file.IsOpen()) return {std::nullopt, opened.error, opened.missing};
  if (opened.size > limit) return {std::nullopt, LargerThan(limit)};
  // One byte more than the file tells one that grew since it was looked at.
  const std::size_t bytes = opened.size + 1;
  void* data = MAP_FAILED;
  std::size_t mapped = bytes;
  if (bytes >= kHugePageBytes / 2) {
    // Megabytes in huge pages, which the read faults in a few at a time.
    mapped = HugePageRegionBytes(bytes);
    if (void* region = MapHugePageRegion(bytes)) data = region;
  } else {
    int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_POPULATE
    flags |= MAP_POPULATE;
#endif
    data = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
  }
  const auto unreadable = [] {
    return FileImageRead{std::nullopt,
                         std::string("cannot read the file: ") + std::strerror(errno)};
  };
  if (data == MAP_FAILED) return unreadable();
  FileImage image(data, mapped);
  const std::optional<std::size_t> got =
      opened.file.ReadUpTo(std::span(static_cast<std::uint8_t*>(data), bytes));
  if (!got) return unreadable();
  if (*got > opened.size) return {std::nullopt, "grew while it was read"};
  image.size_ = *got;
  return {std::move(image), {}};
}

}  // namespace vantole
