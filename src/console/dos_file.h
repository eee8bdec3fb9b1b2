// A file of the virtual PC's disk, read from its first byte on, and the two kinds of read the
// program makes of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vantole {

class DosFile {
 public:
  virtual ~DosFile() = default;
  // Reads up to into.size() bytes; how many it delivered, or nullopt for an error the system
  // reports.
  virtual std::optional<std::size_t> Read(std::span<std::uint8_t> into) = 0;
  // False when the system reports an error.
  virtual bool Close() = 0;
};

// Delivers what the file holds, up to into.size(): how many bytes, or nullopt for a reported
// error. For readers that report a failure instead of ending the program.
std::optional<std::size_t> ReadAvailable(DosFile& file, std::span<std::uint8_t> into);
// The reads of ReadAvailable as a function, for the dictionary's loader.
inline auto AvailableBytes(DosFile& file) {
  return [&file](std::span<std::uint8_t> into) { return ReadAvailable(file, into); };
}
// Delivers every byte or ends the program with run-time error 100.
void ReadExact(DosFile& file, std::span<std::uint8_t> into);
// May deliver fewer bytes (returns how many); a reported error ends the program with error 100.
std::size_t ReadTolerant(DosFile& file, std::span<std::uint8_t> into);
// A reported error ends the program with the close error.
void CloseFile(DosFile& file);

}  // namespace vantole
