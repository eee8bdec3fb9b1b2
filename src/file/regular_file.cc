#include "file/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vantole {

namespace {

// What `file` holds from where it stands, to its end or `most` bytes, in room sized first for
// `expected`, which a file that grows meanwhile outgrows.
FileBytes ReadRest(RegularFile& file, std::size_t expected, std::size_t most) {
  std::string bytes(std::min(expected, most), '\0');
  std::size_t have = 0;
  for (;;) {
    const std::optional<std::size_t> got = file.ReadUpTo(
        std::span(reinterpret_cast<std::uint8_t*>(bytes.data()) + have, bytes.size() - have));
    if (!got) return {std::nullopt, std::string("cannot read the file: ") + std::strerror(errno)};
    have += *got;
    if (have < bytes.size() || have == most) break;
    bytes.resize(std::min(most, have + std::max<std::size_t>(have, 1 << 16)));
  }
  bytes.resize(have);
  return {std::move(bytes), {}};
}

}  // namespace

std::string LargerThan(std::size_t limit) {
  return "larger than " + (limit % (1 << 20) == 0 ? std::to_string(limit >> 20) + " MiB"
                                                  : std::to_string(limit) + " bytes");
}

const char* KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

std::optional<std::size_t> RegularFile::Read(std::span<std::uint8_t> into) {
  if (!IsOpen()) return std::nullopt;
  for (;;) {
    const ssize_t got = ::read(descriptor_.get(), into.data(), into.size());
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
  const int fd = descriptor_.Release();
  // After close(2) the descriptor is gone even when it reports an error, so it is not retried.
  return fd >= 0 && ::close(fd) == 0;
}

OpenedFile OpenRegularFile(const std::string& path) {
  OpenedFile opened;
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat status {};
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
    opened.missing = errno == ENOENT;
    opened.error = std::string("cannot open the file: ") + std::strerror(errno);
    return opened;
  }
  // Looked at on the open descriptor, so the file cannot be swapped between the look and the use.
  if (!S_ISREG(status.st_mode)) {
    opened.error = std::string("is ") + KindOfFile(status.st_mode) + ", not a regular file";
    return opened;
  }
  if (::fcntl(fd.get(), F_SETFL, 0) != 0) {
    opened.error = std::string("cannot open the file: ") + std::strerror(errno);
    return opened;
  }
  opened.file = RegularFile(std::move(fd));
  opened.size = static_cast<std::size_t>(status.st_size);
  return opened;
}

FileBytes ReadRegularFile(const std::string& path, std::size_t limit) {
  OpenedFile opened = OpenRegularFile(path);
  if (!opened.file.IsOpen()) return {std::nullopt, opened.error, opened.missing};
  const std::string too_large = LargerThan(limit);
  if (opened.size > limit) return {std::nullopt, too_large};
  // One byte more than the limit tells a file that grew past it since.
  FileBytes read = ReadRest(opened.file, opened.size + 1, limit + 1);
  if (read.bytes && read.bytes->size() > limit) return {std::nullopt, too_large};
  return read;
}

FileBytes ReadRegularFileHead(const std::string& path, std::size_t most) {
  OpenedFile opened = OpenRegularFile(path);
  if (!opened.file.IsOpen()) return {std::nullopt, opened.error, opened.missing};
  // One byte more than its size: a read that comes short of it ends the file, with no buffer
  // grown and zeroed for nothing.
  return ReadRest(opened.file, opened.size + 1, most);
}

}  // namespace vantole
