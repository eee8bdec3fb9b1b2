#include "dict/data_file_reader.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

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
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), count, into.begin());
    position_ += count;
    return count;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace

Damage ReadDataFile(const std::string& path, LoadedDataFile& loaded) {
  const FileBytes read = ReadRegularFileHead(path, kMostBytesRead);
  if (!read.bytes) return read.error;
  // The loader's many small reads are served from the one read of the disk.
  BytesReader in_memory(
      std::span(reinterpret_cast<const std::uint8_t*>(read.bytes->data()), read.bytes->size()));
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
  return "the file ends inside a count or a size";
}

}  // namespace vantole
