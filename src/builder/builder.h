// The whole build of a data file from its sources.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builder/sources.h"

namespace vantole {

struct BuildSources {
  std::vector<std::string> word_lists;
  std::vector<std::string> definitions;  // JSON files
  std::string font14;                    // PSF fonts of at most 14 and 16 lines
  std::string font16;
  std::vector<std::string> corrections;  // reviewed changes to the words
};

// The words of the word lists, with the corrections applied.
std::vector<std::string> CorrectedWords(const BuildSources& sources);

// The data file's bytes; SourceError for a source that cannot be read or does not fit.
std::string BuildDataFile(const BuildSources& sources);

// The data file of words and definitions already read, with the font sections given;
// SourceError for content that does not fit, or none to hold.
std::string DataFileOf(const std::vector<std::string>& words,
                       const std::vector<DefinedWord>& definitions,
                       std::vector<std::uint8_t> font14, std::vector<std::uint8_t> font16);

}  // namespace vantole
