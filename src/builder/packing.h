// The heads' entries packed into the blocks of the data file.
#pragma once

#include <vector>

#include "builder/coded_content.h"

namespace vantole {

// Blocks keyed by the first letter of their heads, the largest letters first, at most 19 of them
// (a letter may take several), in the order of their letters; then the catch-all block, searched
// for every word, with the heads of all the other letters. A head's entries stay together and in
// order. SourceError when the catch-all would be too large.
std::vector<DataBlock> PackBlocks(const std::vector<HeadEntries>& heads);

}  // namespace vantole
