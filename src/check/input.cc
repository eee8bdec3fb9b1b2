/*
 * Opens a named file or standard input and reads it whole into memory up to a limit. Failures come
 * back as text beside an empty result, not as exceptions.
 */
#include "check/input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vantole {

InputFile::InputFile(const std::string& path)
    : descriptor_(path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (descriptor_ < 0) error_ = std::strerror(errno);
}

InputFile::~InputFile() {
  // Leaves alone both standard input and the negative descriptor of a failed open.
  if (descriptor_ > STDIN_FILENO) ::close(descriptor_);
}

WholeInput ReadWholeInput(const std::string& path, std::size_t limit) {
  const InputFile input(path);
  if (input.descriptor() < 0) return {std::nullopt, input.error()};
  const std::string too_large =
      "larger than " + std::to_string(limit >> 20) + " MiB, too large to be read whole";
  std::string bytes;
  struct stat status {};
  // A regular file is read into its final place in one piece, rather than copied as it grows.
  if (::fstat(input.descriptor(), &status) == 0 && S_ISREG(status.st_mode)) {
    if (static_cast<std::size_t>(status.st_size) > limit) return {std::nullopt, too_large};
    // The spare byte leaves room for the last read, the one that returns 0, without growing the
    // string.
    bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
  }
  for (;;) {
    const std::size_t have = bytes.size();
    // Checked on each round too, since a pipe tells no size beforehand and a file may grow while
    // it is read.
    if (have > limit) return {std::nullopt, too_large};
    const std::size_t room = bytes.capacity() > have ? bytes.capacity() - have : 1 << 16;
    bytes.resize(have + room);
    const ssize_t got = ::read(input.descriptor(), bytes.data() + have, room);
    // Cuts off the unused room; an interrupted read adds nothing and the loop tries again.
    bytes.resize(have + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got == 0) return {std::move(bytes), {}};
    if (got < 0 && errno != EINTR) return {std::nullopt, std::strerror(errno)};
  }
}

std::string InputName(const std::string& path) {
  return path == "-" ? "<stdin>" : path;
}

}  // namespace vantole
