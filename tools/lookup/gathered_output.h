// Text written to a descriptor from where it is kept: pieces gathered, not copied into a buffer.
#pragma once

#include <sys/uio.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace vantole {

// Pieces of text handed to the kernel together, as many as one writev takes at a time. A lookup's
// output runs to megabytes of parts kept anyway: copied again into a buffer, it would cost the
// copy and the buffer's pages besides. The writes end where the output reaches a multiple of
// 256 KiB: a file's page cache then takes each in large pages, where writes of odd sizes cost
// the kernel its work page by page (twice the time for the lookup's 2.7 MB).
class GatheredOutput {
 public:
  explicit GatheredOutput(int fd) : fd_(fd) { pieces_.reserve(kMostPieces); }

  // Adds `text`, which must stay where it is until it is written: once the output held reaches a
  // multiple of 256 KiB or one writev takes no more pieces, or at Write. A piece that goes on from
  // the last one in memory joins it.
  void Add(std::string_view text) {
    if (text.empty() || error_ != 0) return;
    if (!pieces_.empty() &&
        static_cast<const char*>(pieces_.back().iov_base) + pieces_.back().iov_len == text.data()) {
      pieces_.back().iov_len += text.size();
    } else {
      AddPiece(text);
    }
    held_ += text.size();
    if (held_ >= kWriteBytes) WriteFirst(HeldToBoundary());
  }
  // Writes the pieces held, again after short writes and interruptions. After a failure nothing
  // more is written.
  void Write() { WriteFirst(held_); }
  // 0 while every write succeeded, otherwise the errno of the one that failed.
  int error() const { return error_; }

 private:
  static constexpr std::size_t kMostPieces = 1024;  // IOV_MAX on Linux
  static constexpr std::size_t kWriteBytes = std::size_t{1} << 18;

  // Adds `text` as a piece of its own.
  void AddPiece(std::string_view text);
  // Writes the first `bytes` of the output held and keeps the rest.
  void WriteFirst(std::size_t bytes);
  // The output held up to its last multiple of kWriteBytes.
  std::size_t HeldToBoundary() const {
    const std::size_t boundary = (written_ + held_) / kWriteBytes * kWriteBytes;
    return boundary > written_ ? boundary - written_ : 0;
  }

  int fd_;
  std::vector<iovec> pieces_;
  std::size_t held_ = 0;     // bytes in pieces_
  std::size_t written_ = 0;  // bytes written before them
  int error_ = 0;
};

}  // namespace vantole
