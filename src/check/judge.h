// Weighing the evidence for a syllable's hỏi or ngã against its twin's.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "check/finding.h"
#include "check/phrase_window.h"
#include "scan/nearby_span.h"
#include "text/tone_placement.h"

namespace vantole {

// The syllables after the judged one that a judgement looks at: those near it that tell what
// the phrase is about (a neighbour's compound with its other neighbour, which decides whether the
// twin's compound with it counts, is among them).
inline constexpr std::size_t kLookAhead = kNearbySpan;

// A finding for window[at] when it is marked as carrying hỏi or ngã and: its twin forms a compound
// or phrase with its neighbours here while the written form forms none (unless the reference text
// makes the written form far likelier here); failing that, when it is a form that no one writes
// and its twin is known (the twin, or the known spellings of its letters with another tone, to
// choose from); when neither the dictionary nor the text knows it nor its twin (an unknown
// syllable, no fix offered); or when the twin is far likelier by the reference text's counts with
// these neighbours and the syllables near it in its phrase (by the dictionary's compound counts
// when the text knows neither): the rules of judge.cc's table, in that order. The window must hold
// the syllables up to `at` + kLookAhead that belong to its phrase.
std::optional<Finding> Judge(std::span<const WindowSyllable> window, std::size_t at,
                             const EvidenceIndex& index);

// A style finding for a syllable whose tone is placed by the other rule than `placement`.
std::optional<Finding> JudgePlacement(const WindowSyllable& syllable, TonePlacement placement);

}  // namespace vantole
