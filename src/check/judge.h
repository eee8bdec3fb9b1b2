// Weighing the evidence for a syllable's hỏi or ngã against its twin's.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "check/finding.h"
#include "check/phrase_window.h"

namespace vantole {

// The syllables after the judged one that a judgement looks at.
inline constexpr std::size_t kLookAhead = 1;

// A finding for window[at] when it carries hỏi or ngã and its twin forms a compound or phrase
// with its neighbours here while the written form forms none, or, failing both, when the
// dictionary knows the twin and not the written form, or knows the twin in far more compounds. The
// window must hold the syllables up to `at` + kLookAhead that belong to its phrase.
std::optional<Finding> Judge(std::span<const WindowSyllable> window, std::size_t at,
                             const EvidenceIndex& index);

}  // namespace vantole
