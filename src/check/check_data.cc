#include "check/check_data.h"

#include <utility>

#include "check/dictionary_index.h"
#include "dict/frequency_file.h"

namespace vantole {

namespace {

// The data file at `path` read as `dictionary`, with its companion file.
CheckData CheckDataOf(const std::string& path, Dictionary dictionary) {
  // Without its companion file the checker judges by the dictionary alone; one that is damaged
  // or cannot be read is refused like a damaged data file. Both files are checked now, and the
  // index of them made when the first text is checked: an empty text, or a server that has no
  // document yet, does not wait for it.
  const std::string companion = CompanionPath(path);
  FrequencyFileRead read = ReadFrequencyFile(companion);
  if (!read.missing && !read.frequencies)
    return {std::nullopt, "its companion file " + companion + ": " + read.error};
  return {EvidenceIndex::MadeWhenNeeded(
              [dictionary = std::move(dictionary), tables = std::move(read.frequencies)] {
                return BuildEvidenceIndex(
                    dictionary, tables ? IndexFrequencies(*tables) : TextFrequencyIndex{});
              }),
          {}};
}

}  // namespace

CheckData LoadCheckData(const std::string& path) {
  LoadedDataFile loaded;
  if (const Damage damage = ReadDataFile(path, loaded)) return {std::nullopt, *damage};
  return CheckDataOf(path, std::move(loaded.dictionary));
}

CheckData LoadCheckData(const std::string& path, const LoadedDataFile& loaded) {
  return CheckDataOf(path, loaded.dictionary);
}

}  // namespace vantole
