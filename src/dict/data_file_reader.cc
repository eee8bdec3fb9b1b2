#include "dict/data_file_reader.h"

#include "console/dos_file.h"
#include "console/posix_file.h"
#include "console/program_end.h"

namespace vantole {

Damage ReadDataFile(const std::string& path, LoadedDataFile& loaded) {
  const std::unique_ptr<DosFile> file = OpenFileForReading(path);
  if (!file) return "cannot open the file";
  try {
    loaded.fonts.assign(kFontSectionsBytes, 0);
    if (ReadTolerant(*file, loaded.fonts) != kFontSectionsBytes) {
      return "the file ends inside the fonts";
    }
    return ReadDictionary(*file, loaded.dictionary);
  } catch (const ProgramEnd&) {
    // The loader ends the program on a read error or a count cut short, as the program must.
    return "the file cannot be read, or ends inside a count or a size";
  }
}

}  // namespace vantole
