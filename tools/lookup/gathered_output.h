// Text written to a descriptor from where it is kept: pieces gathered, not copied into a buffer.
#pragma once

#include <sys/uio.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace vantole {

// Pieces of text handed to the kernel together, as many as one writev takes at a time. A lookup's
// output runs to megabytes of parts kept anyway: copied again into a buffer, it would cost the
// copy and the buffer's pages besides.
class GatheredOutput {
 public:
  explicit GatheredOutput(int fd) : fd_(fd) { pieces_.reserve(kMostPieces); }

  // Adds `text`, which must stay where it is until it is written: when one writev takes no more
  // pieces, or at Write. A piece that goes on from the last one in memory joins it.
  void Add(std::string_view text);
  // Writes the pieces held, again after short writes and interruptions. After a failure nothing
  // more is written.
  void Write();
  // 0 while every write succeeded, otherwise the errno of the one that failed.
  int error() const { return error_; }

 private:
  static constexpr std::size_t kMostPieces = 1024;  // IOV_MAX on Linux

  int fd_;
  std::vector<iovec> pieces_;
  int error_ = 0;
};

}  // namespace vantole
