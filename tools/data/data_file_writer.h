// The bytes of a data file, and writing them so that no half-written file is ever left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/packing.h"

namespace vantole {

inline constexpr std::size_t kFont14Bytes = 256 * 14;
inline constexpr std::size_t kFont16Bytes = 256 * 16;

struct DataFileParts {
  std::vector<std::uint8_t> font14;
  std::vector<std::uint8_t> font16;
  std::vector<Text> rhymes;
  std::vector<PackedBlock> blocks;
};

// SourceError for parts that break the format's limits.
std::string SerializeDataFile(const DataFileParts& parts);

// Writes a temporary file beside `path` and renames it over `path`; SourceError on failure, with
// the temporary file removed.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace vantole
