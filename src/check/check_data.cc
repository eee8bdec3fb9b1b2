#include "check/check_data.h"

#include <fstream>

#include "check/dictionary_index.h"
#include "dict/data_file_reader.h"
#include "dict/frequency_file.h"

namespace vantole {

CheckData LoadCheckData(const std::string& path) {
  LoadedDataFile loaded;
  if (const Damage damage = ReadDataFile(path, loaded)) return {std::nullopt, *damage};
  // Without its companion file the checker judges by the dictionary alone; a damaged one is
  // refused like a damaged data file.
  const std::string companion = CompanionPath(path);
  std::ifstream in(companion, std::ios::binary | std::ios::ate);
  if (!in) return {BuildEvidenceIndex(loaded.dictionary), {}};
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    return {std::nullopt, "its companion file " + companion + " cannot be read"};
  }
  std::string damage;
  const std::optional<TextFrequencies> frequencies = ParseFrequencies(bytes, damage);
  if (!frequencies) return {std::nullopt, "its companion file " + companion + ": " + damage};
  return {BuildEvidenceIndex(loaded.dictionary, IndexFrequencies(*frequencies)), {}};
}

}  // namespace vantole
