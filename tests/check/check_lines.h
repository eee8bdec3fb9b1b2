// The checker's findings on a text as printed lines, for the tests to compare.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/checker.h"

namespace vantole {

// Each finding as FormatFinding prints it for the file "t", without its line end.
std::vector<std::string> CheckLines(std::string_view text, const EvidenceIndex& index,
                                    const OwnWords& own_words = {});

}  // namespace vantole
