#include "file/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vantole {

RegularFile::RegularFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return;
  struct stat status {};
  // Checked on the open descriptor, so the file cannot be swapped between the check and the use.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::size_t> RegularFile::Read(std::span<std::uint8_t> into) {
  if (fd_ < 0) return std::nullopt;
  for (;;) {
    const ssize_t got = ::read(fd_, into.data(), into.size());
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}

std::optional<std::size_t> RegularFile::ReadUpTo(std::span<std::uint8_t> into) {
  std::size_t delivered = 0;
  while (delivered < into.size()) {
    const std::optional<std::size_t> got = Read(into.subspan(delivered));
    if (!got) return std::nullopt;
    if (*got == 0) break;
    delivered += *got;
  }
  return delivered;
}

bool RegularFile::Close() {
  if (fd_ < 0) return false;
  const int fd = fd_;
  fd_ = -1;
  // After close(2) the descriptor is gone even when it reports an error, so it is not retried.
  return ::close(fd) == 0;
}

}  // namespace vantole
