// Vietnamese alphabetical order of words, so that the lists of the data file read as a
// dictionary's: letters first (a, ă, â, b, ..., đ after d), tones only to tell the rest apart.
#pragma once

#include <string>
#include <vector>

#include "text/text.h"

namespace vantole {

// A key whose plain byte order is the alphabetical order of the syllables.
std::string CollationKey(const std::vector<Text>& syllables);

}  // namespace vantole
