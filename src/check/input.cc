#include "check/input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vantole {

namespace {

// Owns a descriptor that it opened; standard input stays open.
struct Descriptor {
  explicit Descriptor(int descriptor) : fd(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd > STDIN_FILENO) ::close(fd);
  }
  int fd;
};

}  // namespace

WholeInput ReadWholeInput(const std::string& path) {
  const Descriptor input(path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (input.fd < 0) return {std::nullopt, std::strerror(errno)};
  std::string bytes;
  struct stat status {};
  // A regular file is read into its final place in one piece, rather than copied as it grows.
  if (::fstat(input.fd, &status) == 0 && S_ISREG(status.st_mode)) {
    bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
  }
  for (;;) {
    const std::size_t have = bytes.size();
    const std::size_t room = bytes.capacity() > have ? bytes.capacity() - have : 1 << 16;
    bytes.resize(have + room);
    const ssize_t got = ::read(input.fd, bytes.data() + have, room);
    bytes.resize(have + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got == 0) return {std::move(bytes), {}};
    if (got < 0 && errno != EINTR) return {std::nullopt, std::strerror(errno)};
  }
}

std::string InputName(const std::string& path) {
  return path == "-" ? "<stdin>" : path;
}

}  // namespace vantole
