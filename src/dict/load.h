// Loading the rhyme and block sections of the data file, with the checks that keep a damaged
// file from being used.
#pragma once

#include <optional>
#include <string>

#include "console/dos_file.h"
#include "dict/dictionary.h"

namespace vantole {

// A damaged file is described by one line: where (rhyme, block, byte) and what is wrong. Bytes
// count from 1 within the rhyme text or the block.
using Damage = std::optional<std::string>;

// Reads the rhyme section, the file standing after the fonts; leaves it at the block count.
Damage LoadRhymeTable(DosFile& file, RhymeTable& rhymes);
// Reads the block section and closes the file, damaged or not.
Damage LoadBlocks(DosFile& file, BlockTable& blocks);
// Both sections, then the checks of their contents; closes the file. A file that ends inside a
// count or size still ends the program with the read error.
Damage ReadDictionary(DosFile& file, Dictionary& dictionary);
// Start-up's load of "vantole.dat": a damaged file is refused with a beep and its damage line.
void LoadDictionary(DosFile& file, Dictionary& dictionary);

}  // namespace vantole
