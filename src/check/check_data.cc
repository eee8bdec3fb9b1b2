#include "check/check_data.h"

#include <utility>

#include "check/dictionary_index.h"
#include "dict/frequency_file.h"

namespace vantole {

CheckData LoadCheckData(const std::string& path) {
  LoadedDataFile loaded;
  if (const Damage damage = ReadDataFile(path, loaded)) return {std::nullopt, *damage};
  return LoadCheckData(path, loaded);
}

CheckData LoadCheckData(const std::string& path, const LoadedDataFile& loaded) {
  // Without its companion file the checker judges by the dictionary alone; one that is damaged
  // or cannot be read is refused like a damaged data file.
  const std::string companion = CompanionPath(path);
  const FrequencyFileRead read = ReadFrequencyFile(companion);
  if (read.missing) return {BuildEvidenceIndex(loaded.dictionary), {}};
  if (!read.frequencies)
    return {std::nullopt, "its companion file " + companion + ": " + read.error};
  return {BuildEvidenceIndex(loaded.dictionary, IndexFrequencies(std::move(*read.frequencies))),
          {}};
}

}  // namespace vantole
