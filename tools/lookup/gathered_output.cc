#include "gathered_output.h"

#include <cerrno>

namespace vantole {

namespace {

// Writes the pieces from `next` to `end`, again after short writes and interruptions; 0, or the
// errno of the write that failed.
int WriteAll(iovec* next, iovec* const end, int fd) {
  while (next != end) {
    const ssize_t wrote = ::writev(fd, next, static_cast<int>(end - next));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return wrote < 0 ? errno : EIO;
    // A short write leaves the rest of one piece and the pieces after it.
    for (auto left = static_cast<std::size_t>(wrote); left > 0;) {
      if (left < next->iov_len) {
        next->iov_base = static_cast<char*>(next->iov_base) + left;
        next->iov_len -= left;
        break;
      }
      left -= next->iov_len;
      ++next;
    }
  }
  return 0;
}

}  // namespace

void GatheredOutput::AddPiece(std::string_view text) {
  if (pieces_.size() == kMostPieces) {
    const std::size_t to_boundary = HeldToBoundary();
    WriteFirst(to_boundary > 0 ? to_boundary : held_);
  }
  pieces_.push_back({const_cast<char*>(text.data()), text.size()});  // writev only reads it
}

void GatheredOutput::WriteFirst(std::size_t bytes) {
  if (bytes == 0) return;
  // The pieces that the first `bytes` cover, the last of them cut where they end.
  std::size_t count = 0;
  std::size_t covered = 0;
  while (covered < bytes) covered += pieces_[count++].iov_len;
  iovec& cut = pieces_[count - 1];
  const iovec rest{static_cast<char*>(cut.iov_base) + cut.iov_len - (covered - bytes),
                   covered - bytes};
  cut.iov_len -= rest.iov_len;
  if (error_ == 0) error_ = WriteAll(pieces_.data(), pieces_.data() + count, fd_);
  if (error_ != 0) {
    pieces_.clear();
    held_ = 0;
    return;
  }
  written_ += bytes;
  held_ -= bytes;
  if (rest.iov_len > 0) pieces_[--count] = rest;
  pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace vantole
