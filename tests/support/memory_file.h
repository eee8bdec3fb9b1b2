// A file held in memory, for the loaders and the test machine's disk, with faults on purpose.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "console/dos_file.h"

namespace vantole {

// A file that goes wrong on purpose.
struct FileFaults {
  std::optional<std::size_t> read_error_at = {};  // a read at or past this byte reports an error
  bool close_error = false;
};

class MemoryFile final : public DosFile {
 public:
  explicit MemoryFile(std::string bytes, FileFaults faults = {},
                      std::function<void()> on_close = {})
      : bytes_(std::move(bytes)), faults_(faults), on_close_(std::move(on_close)) {}

  std::optional<std::size_t> Read(std::span<std::uint8_t> into) override;
  bool Close() override;

  int Closes() const { return closes_; }
  std::size_t Position() const { return position_; }

 private:
  std::string bytes_;
  FileFaults faults_;
  std::function<void()> on_close_;
  std::size_t position_ = 0;
  int closes_ = 0;
};

}  // namespace vantole
