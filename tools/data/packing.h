// The heads' entries packed into the blocks of the data file.
#pragma once

#include <vector>

#include "data/coded_content.h"

namespace vantole {

struct PackedBlock {
  Code key_letter;
  std::vector<DataEntry> entries;
};

std::size_t EntryBytes(const DataEntry& entry);

// Blocks keyed by the first letter of their heads, the largest letters first, at most 19 of them
// (a letter may take several), in the order of their letters; then the catch-all block, searched
// for every word, with the heads of all the other letters. A head's entries stay together and in
// order. SourceError when the catch-all would be too large.
std::vector<PackedBlock> PackBlocks(const std::vector<HeadEntries>& heads);

}  // namespace vantole
