// The counts of running text in the form of the companion frequency file.
#pragma once

#include <string>

#include "dict/frequency_file.h"
#include "scan/text_counts.h"

namespace vantole {

// The counts in the companion file's form, with `sources` saying where they come from.
TextFrequencies ToFrequencies(const TextCounts& counts, std::string sources);

}  // namespace vantole
