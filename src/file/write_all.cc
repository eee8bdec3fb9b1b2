/*
 * Calls write until no bytes remain; a result of 0 counts as failure, so the loop cannot spin
 * without progress.
 */
#include "file/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace vantole {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

}  // namespace vantole
