// Finding the likely hỏi/ngã mistakes of a whole text.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "check/evidence_index.h"
#include "check/finding.h"
#include "check/word_list.h"
#include "text/tone_placement.h"

namespace vantole {

// Checks `utf8`, which must be valid UTF-8, and calls `report` for each finding in text order.
// Phrases run across line ends but not across blank lines or punctuation. With `placement`, a
// tone placed by the other rule is a finding too.
void CheckText(std::string_view utf8, const EvidenceIndex& index, const OwnWords& own_words,
               const std::function<void(const Finding&)>& report,
               std::optional<TonePlacement> placement = std::nullopt);

}  // namespace vantole
