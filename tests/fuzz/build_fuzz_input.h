// What the builder's fuzz targets share: the fonts that a data file of fuzzed content is built
// with, and the one failure allowed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builder/builder.h"
#include "builder/source_error.h"
#include "dict/data_file_format.h"

namespace vantole {

// Builds the data file of `words` and `definitions`: a source that does not fit may be refused
// with a SourceError; anything else that goes wrong is the fuzzer's finding.
inline void BuildRefusingOnlyWithASourceError(const std::vector<std::string>& words,
                                              const std::vector<DefinedWord>& definitions) {
  try {
    DataFileOf(words, definitions, std::vector<std::uint8_t>(kFont14Bytes),
               std::vector<std::uint8_t>(kFont16Bytes));
  } catch (const SourceError&) {
  }
}

}  // namespace vantole
