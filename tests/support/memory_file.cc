/*
 * Serves reads from a string in memory, moving one position forward, and reports the faults it was
 * given.
 */
#include "support/memory_file.h"

#include <algorithm>

namespace vantole {

std::optional<std::size_t> MemoryFile::Read(std::span<std::uint8_t> into) {
  std::size_t end = bytes_.size();
  if (faults_.read_error_at) {
    if (position_ >= *faults_.read_error_at) return std::nullopt;
    // A read that starts before the fault is cut short there: with 10 bytes and a fault at 4, a
    // read of 8 gives 4, and the next gives nullopt.
    end = std::min(end, *faults_.read_error_at);
  }
  const std::size_t count = std::min(into.size(), end - std::min(end, position_));
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), count, into.begin());
  position_ += count;
  return count;
}

bool MemoryFile::Close() {
  ++closes_;
  if (on_close_) on_close_();
  return !faults_.close_error;
}

}  // namespace vantole
