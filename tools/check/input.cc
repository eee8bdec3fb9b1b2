/*
 * Reads a whole file or standard input into one string through raw descriptors, and gives the name
 * under which messages show that input; in both functions the path "-" stands for standard input.
 */
#include "input.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace vantole {

namespace {

// Owns a descriptor that it opened; standard input stays open.
struct Descriptor {
  explicit Descriptor(int descriptor) : fd(descriptor) {}
  // A copy would close the same descriptor a second time.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    // Also passes over the -1 of a failed open.
    if (fd > STDIN_FILENO) ::close(fd);
  }
  int fd;
};

}  // namespace

WholeInput ReadWholeInput(const std::string& path) {
  const Descriptor input(path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (input.fd < 0) return {std::nullopt, std::strerror(errno)};
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  for (;;) {
    const ssize_t got = ::read(input.fd, buffer.data(), buffer.size());
    // Zero is the end of input, so an empty file gives an empty string and not nullopt.
    if (got == 0) return {std::move(bytes), {}};
    if (got < 0) {
      if (errno == EINTR) continue;
      return {std::nullopt, std::strerror(errno)};
    }
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

std::string InputName(const std::string& path) {
  return path == "-" ? "<stdin>" : path;
}

}  // namespace vantole
