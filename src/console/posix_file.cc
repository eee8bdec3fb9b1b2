/*
 * Opens a path through OpenRegularFile and wraps the result as a DosFile whose reads and close
 * pass straight through to it.
 */
#include "console/posix_file.h"

#include <utility>

#include "file/regular_file.h"

namespace vantole {

namespace {

class PosixFile final : public DosFile {
 public:
  explicit PosixFile(RegularFile file) : file_(std::move(file)) {}
  std::optional<std::size_t> Read(std::span<std::uint8_t> into) override {
    return file_.Read(into);
  }
  bool Close() override { return file_.Close(); }

 private:
  RegularFile file_;
};

}  // namespace

std::unique_ptr<DosFile> OpenFileForReading(const std::string& path) {
  OpenedFile opened = OpenRegularFile(path);
  if (!opened.file.IsOpen()) return nullptr;
  // The wrapper takes over the open file, so it lives as long as the returned pointer.
  return std::make_unique<PosixFile>(std::move(opened.file));
}

}  // namespace vantole
