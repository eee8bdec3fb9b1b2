/*
 * Reads a regular file whole into an anonymous mapping that a FileImage owns and unmaps. A file
 * that cannot be opened or exceeds the limit is refused before memory is mapped for it.
 */
#include "file/file_image.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>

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
  int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_POPULATE
  flags |= MAP_POPULATE;
#endif
  // The extra byte also lets an empty file through, since mmap fails for a length of 0.
  void* data = ::mmap(nullptr, opened.size + 1, PROT_READ | PROT_WRITE, flags, -1, 0);
  const auto unreadable = [] {
    return FileImageRead{std::nullopt,
                         std::string("cannot read the file: ") + std::strerror(errno)};
  };
  if (data == MAP_FAILED) return unreadable();
  // Owned from here on, so each refusal below unmaps the memory.
  FileImage image(data, opened.size + 1);
  const std::optional<std::size_t> got =
      opened.file.ReadUpTo(std::span(static_cast<std::uint8_t*>(data), opened.size + 1));
  if (!got) return unreadable();
  if (*got > opened.size) return {std::nullopt, "grew while it was read"};
  // A file that shrank meanwhile is accepted, with only the bytes that were read.
  image.size_ = *got;
  return {std::move(image), {}};
}

}  // namespace vantole
