// Writing the suggestions of findings into their document.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "check/finding.h"

namespace vantole {

// Whether a fix writes the finding's suggestion: its evidence is strong and the syllable stands
// in the document as plain bytes of its own.
bool IsApplied(const LocatedFinding& located);

// `document` with the suggestion of each applied finding (in text order) in place of the
// syllable; nothing else changes.
std::string ApplyFixes(std::string_view document, std::span<const LocatedFinding> findings);

// A unified diff from `before` to `after`, which have the same lines save for what changed in
// them, naming both sides `name` so that `patch -p0` applies it; empty when nothing changed.
std::string UnifiedDiff(std::string_view name, std::string_view before, std::string_view after);

}  // namespace vantole
