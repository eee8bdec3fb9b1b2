// The real dictionary and the common syllables that the benchmarks run on, loaded once.
#pragma once

#include <string>
#include <vector>

#include "dict/data_file_reader.h"
#include "text/text.h"

namespace vantole {

inline constexpr std::size_t kCommonSyllableCount = 500;

// The data file of the build; ends the run with a message when it is missing or damaged.
const std::string& BenchDataFilePath();
LoadedDataFile& BenchDataFile();

// The kCommonSyllableCount marked syllables used most by the dictionary's source word list.
const std::vector<Text>& BenchSyllables();

}  // namespace vantole
