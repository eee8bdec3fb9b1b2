// The build of the companion frequency file from running text.
#pragma once

#include <string>
#include <vector>

#include "dict/frequency_file.h"

namespace vantole {

// The counts of the UTF-8 text files, one string a line, and of the files of programs' strings,
// which count kStringsWeight times over, with the two-syllable words among `words`; `sources` is
// recorded in the file as what the text was taken from. SourceError for a file that cannot be
// read or is not UTF-8.
TextFrequencies CountTextFiles(const std::vector<std::string>& text_paths,
                               const std::vector<std::string>& strings_paths,
                               const std::vector<std::string>& words, std::string sources);

// Programs' strings are written as they are used, while the dictionary's definitions and
// examples are written about the words, each sense of each word: "sữa" (milk) is there as often
// as "sửa" (to mend), which programs write far more. Counted twice over (a pair seen once in them
// then counts as seen twice, no longer as none), they gave the right fix of 0.4 to 0.8 of a point
// more of the swapped marks on each of bench/accuracy's three held-out groups at the same false
// alarms; three times raised those of one group, and keeping a pair seen once as once gained a
// third as much.
inline constexpr int kStringsWeight = 2;

}  // namespace vantole
