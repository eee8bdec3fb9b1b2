// The checker's index from a data file and the companion frequency file beside it.
#pragma once

#include <optional>
#include <string>

#include "check/evidence_index.h"
#include "dict/data_file_reader.h"

namespace vantole {

struct CheckData {
  std::optional<EvidenceIndex> index;  // nullopt when the file cannot be used
  std::string error;                   // why not
};

// Reads the data file at `path`, with the loader's checks, and indexes its dictionary and the
// counts of its companion frequency file, when there is one.
CheckData LoadCheckData(const std::string& path);
// The same for the data file at `path` already read as `loaded`, for a caller that keeps it.
CheckData LoadCheckData(const std::string& path, const LoadedDataFile& loaded);

}  // namespace vantole
