// Reading a file that must be a regular one: a folder, FIFO, device or socket is refused at once,
// before anything waits on it or memory is taken for it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "file/descriptor.h"

namespace vantole {

// How a refusal names a file of `mode` that is not a regular one: "a directory", "a FIFO"...
const char* KindOfFile(mode_t mode);

// A regular file open for reading, as OpenRegularFile finds one; its reads wait as usual.
class RegularFile {
 public:
  RegularFile() = default;
  explicit RegularFile(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

  bool IsOpen() const { return descriptor_.get() >= 0; }
  // One read of up to into.size() bytes: how many (0 at the end), or nullopt for an error (which
  // errno tells) or a file that is not open.
  std::optional<std::size_t> Read(std::span<std::uint8_t> into);
  // Reads until `into` is full or the file ends: how many bytes, or nullopt as Read.
  std::optional<std::size_t> ReadUpTo(std::span<std::uint8_t> into);
  // False when the system reports an error or the file was not open; it is closed either way.
  bool Close();

 private:
  Descriptor descriptor_;
};

struct OpenedFile {
  RegularFile file;      // not open when refused
  std::size_t size = 0;  // as it was when opened
  std::string error;     // why refused: the system's reason, or what kind of file it is
  bool missing = false;  // refused because nothing is there
};

// Opens `path` for reading without waiting (the open of a FIFO without a writer would never
// return) and keeps it only when what was opened is a regular file.
OpenedFile OpenRegularFile(const std::string& path);

struct FileBytes {
  std::optional<std::string> bytes;  // nullopt when refused or unreadable
  std::string error;                 // why
  bool missing = false;              // nothing is there
};

// How a refusal by size says so: "larger than 32 MiB".
std::string LargerThan(std::size_t limit);

// The whole regular file at `path`; one larger than `limit` is refused by its size, unread.
FileBytes ReadRegularFile(const std::string& path, std::size_t limit);

// The first `most` bytes of the regular file at `path`, or all of a shorter one.
FileBytes ReadRegularFileHead(const std::string& path, std::size_t most);

}  // namespace vantole
