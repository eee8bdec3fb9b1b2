#include "gathered_output.h"

#include <cerrno>

namespace vantole {

void GatheredOutput::Add(std::string_view text) {
  if (text.empty()) return;
  char* const begin = const_cast<char*>(text.data());  // writev only reads it
  if (!pieces_.empty()) {
    iovec& last = pieces_.back();
    if (static_cast<char*>(last.iov_base) + last.iov_len == begin) {
      last.iov_len += text.size();
      return;
    }
  }
  if (pieces_.size() == kMostPieces) Write();
  pieces_.push_back({begin, text.size()});
}

void GatheredOutput::Write() {
  iovec* next = pieces_.data();
  iovec* const end = next + pieces_.size();
  while (next != end && error_ == 0) {
    const ssize_t wrote = ::writev(fd_, next, static_cast<int>(end - next));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      error_ = wrote < 0 ? errno : EIO;
      break;
    }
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
  pieces_.clear();
}

}  // namespace vantole
