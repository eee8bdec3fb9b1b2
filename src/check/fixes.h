// Writing the suggestions of findings into their document.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "check/finding.h"

namespace vantole {

// Why a fix leaves a finding as it is.
enum class NotApplied {
  kNoSuggestion,
  kSeveralSpellings,
  kWeakEvidence,  // counts, not a word of the dictionary around the syllable
  kStyle,         // the tone placement
  kNotPlain,      // markup inside the syllable, or its marks in an unusual order
};

// Why a fix does not write the finding's suggestion; nullopt where it does: its evidence is
// strong and the document writes the syllable as plain letters of its own.
std::optional<NotApplied> WhyNotApplied(const LocatedFinding& located);

// "no suggestion", "several spellings", "weak evidence", "a matter of style" or "not written
// plainly": the same words in every listing.
const char* NotAppliedText(NotApplied why);

// `suggestion` as a fix writes it over the syllable of `located`, which has a written form: with
// its marks as the document writes them.
std::string FixText(const LocatedFinding& located, TextView suggestion);

// `document` with the suggestion of each applied finding (in text order) in place of the
// syllable; nothing else changes.
std::string ApplyFixes(std::string_view document, std::span<const LocatedFinding> findings);

// A unified diff from `before` to `after`, which have the same lines save for what changed in
// them, naming both sides `name` so that `patch -p0` applies it; empty when nothing changed.
std::string UnifiedDiff(std::string_view name, std::string_view before, std::string_view after);

}  // namespace vantole
