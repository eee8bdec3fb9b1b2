#include "dict/data_file_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "console/dos_file.h"
#include "console/posix_file.h"

namespace vantole {

namespace {

// The most of a file that the loader can read: fonts, the largest rhyme section and 20 of the
// largest blocks. Bytes after them are never read.
constexpr std::size_t kMostBytesRead = kFontSectionsBytes + 4 + kMaxRhymeTextBytes + 1 +
                                       kBlockSlots * (3 + static_cast<std::size_t>(kMaxBlockSize));

// The file's bytes, read from the disk in one read, served to the loader's many small reads.
class BytesFile final : public DosFile {
 public:
  BytesFile(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size)
      : bytes_(std::move(bytes)), size_(size) {}
  std::optional<std::size_t> Read(std::span<std::uint8_t> into) override {
    const std::size_t count = std::min(into.size(), size_ - position_);
    std::memcpy(into.data(), bytes_.get() + position_, count);
    position_ += count;
    return count;
  }
  bool Close() override { return true; }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_;
  std::size_t position_ = 0;
};

}  // namespace

Damage ReadDataFile(const std::string& path, LoadedDataFile& loaded) {
  const std::unique_ptr<DosFile> file = OpenFileForReading(path);
  if (!file) return "cannot open the file";
  // Left uninitialised: the read overwrites what it uses.
  std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[kMostBytesRead]);
  const std::optional<std::size_t> size =
      ReadAvailable(*file, std::span(bytes.get(), kMostBytesRead));
  if (size && file->Close()) {
    BytesFile in_memory(std::move(bytes), *size);
    loaded.fonts.assign(kFontSectionsBytes, 0);
    if (ReadAvailable(in_memory, loaded.fonts) != kFontSectionsBytes) {
      return "the file ends inside the fonts";
    }
    const LoadResult result = ReadDictionary(in_memory, loaded.dictionary);
    switch (result.status) {
      case LoadStatus::kLoaded:
        return std::nullopt;
      case LoadStatus::kDamaged:
        return result.damage;
      case LoadStatus::kUnreadable:
        break;
    }
  }
  return "the file cannot be read, or ends inside a count or a size";
}

}  // namespace vantole
