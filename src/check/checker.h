// Finding the likely hỏi/ngã mistakes of a whole text.
#pragma once

#include <functional>
#include <string_view>

#include "check/evidence_index.h"
#include "check/finding.h"
#include "check/word_list.h"

namespace vantole {

// Checks `utf8`, which must be valid UTF-8, and calls `report` for each finding in text order.
// Phrases run across line ends but not across blank lines or punctuation.
void CheckText(std::string_view utf8, const EvidenceIndex& index, const OwnWords& own_words,
               const std::function<void(const Finding&)>& report);

}  // namespace vantole
