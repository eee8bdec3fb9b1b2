// The build of the companion frequency file from running text.
#pragma once

#include <string>
#include <vector>

#include "dict/frequency_file.h"

namespace vantole {

// The counts of the UTF-8 text files, one string a line, with the two-syllable words among
// `words`; `sources` is recorded in the file as what the text was taken from. SourceError for
// a file that cannot be read or is not UTF-8.
TextFrequencies CountTextFiles(const std::vector<std::string>& text_paths,
                               const std::vector<std::string>& words, std::string sources);

}  // namespace vantole
