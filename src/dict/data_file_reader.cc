#include "dict/data_file_reader.h"

#include "console/posix_file.h"

namespace vantole {

Damage ReadDataFile(const std::string& path, LoadedDataFile& loaded) {
  const std::unique_ptr<DosFile> file = OpenFileForReading(path);
  if (!file) return "cannot open the file";
  loaded.fonts.assign(kFontSectionsBytes, 0);
  const std::optional<std::size_t> font_bytes = ReadAvailable(*file, loaded.fonts);
  if (font_bytes && *font_bytes != kFontSectionsBytes) return "the file ends inside the fonts";
  const LoadResult result =
      font_bytes ? ReadDictionary(*file, loaded.dictionary) : LoadResult::Unreadable();
  switch (result.status) {
    case LoadStatus::kLoaded:
      return std::nullopt;
    case LoadStatus::kDamaged:
      return result.damage;
    case LoadStatus::kUnreadable:
      break;
  }
  return "the file cannot be read, or ends inside a count or a size";
}

}  // namespace vantole
