#include "console/posix_file.h"

#include "file/regular_file.h"

namespace vantole {

namespace {

class PosixFile final : public DosFile {
 public:
  explicit PosixFile(const std::string& path) : file_(path) {}
  bool IsOpen() const { return file_.IsOpen(); }
  std::optional<std::size_t> Read(std::span<std::uint8_t> into) override {
    return file_.Read(into);
  }
  bool Close() override { return file_.Close(); }

 private:
  RegularFile file_;
};

}  // namespace

std::unique_ptr<DosFile> OpenFileForReading(const std::string& path) {
  auto file = std::make_unique<PosixFile>(path);
  if (!file->IsOpen()) return nullptr;
  return file;
}

}  // namespace vantole
