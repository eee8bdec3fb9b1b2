#include "dict/data_file_reader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "console/dos_file.h"
#include "file/regular_file.h"

namespace vantole {

namespace {

// The most of a file that the loader can read: fonts, the largest rhyme section and 20 of the
// largest blocks. Bytes after them are never read.
constexpr std::size_t kMostBytesRead = kFontSectionsBytes + 4 + kMaxRhymeTextBytes + 1 +
                                       kBlockSlots * (3 + static_cast<std::size_t>(kMaxBlockSize));

// The file's bytes, read from the disk in one read, served to the loader's many small reads.
class BytesFile final : public DosFile {
 public:
  explicit BytesFile(std::string bytes) : bytes_(std::move(bytes)) {}
  std::optional<std::size_t> Read(std::span<std::uint8_t> into) override {
    const std::size_t count = std::min(into.size(), bytes_.size() - position_);
    std::memcpy(into.data(), bytes_.data() + position_, count);
    position_ += count;
    return count;
  }
  bool Close() override { return true; }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace

Damage ReadDataFile(const std::string& path, LoadedDataFile& loaded) {
  FileBytes read = ReadRegularFileHead(path, kMostBytesRead);
  if (!read.bytes) return read.error;
  BytesFile in_memory(std::move(*read.bytes));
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
  return "the file ends inside a count or a size";
}

}  // namespace vantole
