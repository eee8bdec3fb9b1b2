// The spellings that a writer may have meant by a hỏi or ngã syllable that no one writes: its
// letters with another tone mark, as far as the dictionary or the reference text knows them.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "check/evidence_index.h"
#include "check/phrase_window.h"
#include "text/text.h"

namespace vantole {

struct ToneCandidate {
  Text spelling;  // lower case, the tone placed as in the written form
  double chance;  // how likely here, up to a factor that all candidates share
};

// The known spellings of window[at]'s letters with another tone mark, its `twin` (of
// `twin_codes`) among them when known, likeliest here first: by the reference text's counts
// with the neighbours here (ChanceHere), or without a text by how many two-syllable words of the
// dictionary each is part of; the twin, the likeliest slip, counts several times over.
std::vector<ToneCandidate> ToneCandidates(std::span<const WindowSyllable> window, std::size_t at,
                                          const EvidenceIndex& index, const Text& twin,
                                          SyllableCodes twin_codes);

}  // namespace vantole
