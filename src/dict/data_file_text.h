// A data file as readable UTF-8 text: the whole of it for `dump`, one line for `verify`.
#pragma once

#include <string>

#include "dict/data_file_reader.h"

namespace vantole {

// The fonts in short, every rhyme, and each block's entries with their kinds and syllables.
std::string DumpText(const LoadedDataFile& loaded);

// Rhymes, blocks, bytes of the blocks and entries by kind, on one line.
std::string SummaryLine(const LoadedDataFile& loaded);

}  // namespace vantole
