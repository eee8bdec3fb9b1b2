// A finding as the Language Server Protocol shows it: a diagnostic over the syllable, in the
// UTF-16 columns that editors count, and the quick fixes that write its suggestion over it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "check/finding.h"

namespace vantole {

// The syllable's range: lines and UTF-16 characters, both from 0.
nlohmann::json LspRange(const LocatedFinding& located);

// A warning from "vantole", its code the kind of evidence, its message FindingMessage.
nlohmann::json Diagnostic(const LocatedFinding& located);

// The code actions that write the finding's suggestions in the document at `uri`, one for each,
// the likeliest first, with its marks as the document writes them: "Write mả", or for a finding
// that lists several "Write nhiêu (likeliest)", "Write nhiễu (less likely)". The first is
// preferred when the evidence is strong. None for a finding without a suggestion, or whose
// syllable cannot be written over in place.
nlohmann::json QuickFixes(const std::string& uri, const LocatedFinding& located);

}  // namespace vantole
