// A regular file of the disk, open for reading: never a device, a FIFO or a folder, which could
// make the open or a read wait, or a read run without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vantole {

class RegularFile {
 public:
  // IsOpen() is false when the file is missing, not a regular file, or cannot be opened.
  explicit RegularFile(const std::string& path);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // One read of up to into.size() bytes: how many (0 at the end), or nullopt for an error or a
  // file that is not open.
  std::optional<std::size_t> Read(std::span<std::uint8_t> into);
  // Reads until `into` is full or the file ends: how many bytes, or nullopt for an error.
  std::optional<std::size_t> ReadUpTo(std::span<std::uint8_t> into);
  // False when the system reports an error or the file was not open; it is closed either way.
  bool Close();

 private:
  int fd_ = -1;
};

}  // namespace vantole
