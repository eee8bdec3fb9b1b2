// A regular file read whole into memory mapped for it alone, every page of which the system
// provides at once: a file of megabytes, read at start-up, costs no page fault a page.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vantole {

class FileImage {
 public:
  FileImage() = default;
  FileImage(FileImage&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        mapped_(std::exchange(other.mapped_, 0)),
        size_(std::exchange(other.size_, 0)) {}
  FileImage& operator=(FileImage&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(mapped_, other.mapped_);
    std::swap(size_, other.size_);
    return *this;
  }
  FileImage(const FileImage&) = delete;
  FileImage& operator=(const FileImage&) = delete;
  ~FileImage();

  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  friend struct FileImageRead ReadFileImage(const std::string& path, std::size_t limit);
  FileImage(void* data, std::size_t mapped) : data_(data), mapped_(mapped) {}

  void* data_ = nullptr;
  std::size_t mapped_ = 0;
  std::size_t size_ = 0;
};

struct FileImageRead {
  std::optional<FileImage> image;  // nullopt when refused or unreadable
  std::string error;               // why
  bool missing = false;            // nothing is there
};

// The whole regular file at `path`; one larger than `limit` is refused by its size, unread, and
// one that grows while it is read is refused too.
FileImageRead ReadFileImage(const std::string& path, std::size_t limit);

}  // namespace vantole
