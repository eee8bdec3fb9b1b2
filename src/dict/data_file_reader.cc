#include "dict/data_file_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "file/regular_file.h"

namespace vantole {

namespace {

// The most of a file that the loader can read: fonts, the largest rhyme section and 20 of the
// largest blocks. Bytes after them are never read.
constexpr std::size_t kMostBytesRead = kFontSectionsBytes + 4 + kMaxRhymeTextBytes + 1 +
                                       kBlockSlots * (3 + static_cast<std::size_t>(kMaxBlockSize));

// The reads of bytes held in memory, from the first on.
class BytesReader {
 public:
  explicit BytesReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t operator()(std::span<std::uint8_t> into) {
    const std::size_t count = std::min(into.size(), bytes_.size() - position_);
    std::memcpy(into.data(), bytes_.data() + position_, count);
    position_ += count;
    return count;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace

Damage ReadDataFile(const std::string& path, LoadedDataFile& loaded) {
  RegularFile file(path);
  if (!file.IsOpen()) return "cannot open the file";
  // Left uninitialised: the read overwrites what it uses.
  std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[kMostBytesRead]);
  const std::optional<std::size_t> size = file.ReadUpTo(std::span(bytes.get(), kMostBytesRead));
  if (size && file.Close()) {
    // The loader's many small reads are served from the one read of the disk.
    BytesReader in_memory(std::span(bytes.get(), *size));
    loaded.fonts.assign(kFontSectionsBytes, 0);
    if (in_memory(loaded.fonts) != kFontSectionsBytes) return "the file ends inside the fonts";
    const LoadResult result = ReadDictionary(std::ref(in_memory), loaded.dictionary);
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
