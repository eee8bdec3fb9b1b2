// The checker's findings on a text as printed lines, for the tests to compare.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/document/document_format.h"
#include "check/evidence_index.h"
#include "check/word_list.h"
#include "text/tone_placement.h"

namespace vantole {

// Each finding of the document as FormatFinding prints it for the file "t", without its line
// end; `placement` as CheckText takes it.
std::vector<std::string> CheckLines(std::string_view text, const EvidenceIndex& index,
                                    const OwnWords& own_words = {},
                                    DocumentFormat format = DocumentFormat::kText,
                                    std::optional<TonePlacement> placement = std::nullopt);

}  // namespace vantole
