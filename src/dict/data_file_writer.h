// The one writer of the data file's bytes, for the builder and for the test fixtures alike.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "dict/dictionary.h"
#include "dict/entry.h"

namespace vantole {

struct DataEntry {
  EntryKind kind;
  SyllableCode head;
  std::vector<SyllableCode> listed;  // at most kMaxListedCount
  friend bool operator==(const DataEntry&, const DataEntry&) = default;
};

struct DataBlock {
  Code key_letter;
  std::vector<DataEntry> entries;
};

struct DataFileParts {
  std::vector<std::uint8_t> font14;  // kFont14Bytes
  std::vector<std::uint8_t> font16;  // kFont16Bytes
  std::vector<Text> rhymes;          // in the order of the file
  std::vector<DataBlock> blocks;
};

// Parts that break the format's limits.
struct DataFileLimitError : std::runtime_error {
  explicit DataFileLimitError(const std::string& message) : std::runtime_error(message) {}
};

// The bytes that an entry takes in its block.
std::size_t EntrySize(const DataEntry& entry);
std::string EntryBytes(const DataEntry& entry);

// The whole file; DataFileLimitError for parts that break the format's limits.
std::string SerializeDataFile(const DataFileParts& parts);

}  // namespace vantole
