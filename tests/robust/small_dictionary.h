// A small data file that loads and in which every kind of entry is found: the dictionary that the
// robustness tests and the fuzz targets damage, or type at.
#pragma once

#include <string>
#include <vector>

namespace vantole {

// The whole file, fonts included. Its words: lả (phrases, glosses, compounds both ways, a reverse
// compound), lã (nothing), mả and mã (an entry each), rũ (a compound ending in lả).
std::string SmallDataFile();

// Word scripts that a run types to exercise every path of the lookup: marked words with and
// without entries, a word without a mark, and the empty word.
const std::vector<std::string>& SmallDataLookups();

}  // namespace vantole
