#include "console/posix_file.h"

#include <unistd.h>

#include <cerrno>

#include "file/regular_file.h"

namespace vantole {

namespace {

class PosixFile final : public DosFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  std::optional<std::size_t> Read(std::span<std::uint8_t> into) override {
    if (fd_ < 0) return std::nullopt;
    for (;;) {
      const ssize_t got = ::read(fd_, into.data(), into.size());
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) return std::nullopt;
    }
  }

  bool Close() override {
    if (fd_ < 0) return false;
    const int fd = fd_;
    fd_ = -1;
    // After close(2) the descriptor is gone even when it reports an error, so it is not retried.
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<DosFile> OpenFileForReading(const std::string& path) {
  OpenedFile opened = OpenRegularFile(path);
  if (opened.descriptor.get() < 0) return nullptr;
  return std::make_unique<PosixFile>(opened.descriptor.Release());
}

}  // namespace vantole
