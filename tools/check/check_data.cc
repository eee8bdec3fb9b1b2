/*
 * Reads a data file and builds the evidence index from its dictionary, or passes on the damage
 * found.
 */
#include "check_data.h"

#include "check/dictionary_index.h"
#include "dict/data_file_reader.h"

namespace vantole {

CheckData LoadCheckData(const std::string& path) {
  LoadedDataFile loaded;
  if (const Damage damage = ReadDataFile(path, loaded)) return {std::nullopt, *damage};
  return {BuildEvidenceIndex(loaded.dictionary), {}};
}

}  // namespace vantole
