// Checking a whole document and placing each finding in it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "check/document/document_format.h"
#include "check/evidence_index.h"
#include "check/finding.h"
#include "check/word_list.h"
#include "text/tone_placement.h"

namespace vantole {

// Checks the valid UTF-8 `document`, read as `format` (not kAuto), and calls `report` for each
// finding in text order, placed in the document's own lines and bytes; `placement` as CheckText
// takes it.
void CheckDocument(std::string_view document, DocumentFormat format, const EvidenceIndex& index,
                   const OwnWords& own_words,
                   const std::function<void(const LocatedFinding&)>& report,
                   std::optional<TonePlacement> placement = std::nullopt);

}  // namespace vantole
