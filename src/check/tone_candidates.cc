#include "check/tone_candidates.h"

#include <algorithm>
#include <optional>

#include "check/text_weighing.h"
#include "text/tone_marks.h"

namespace vantole {

namespace {

// A writer takes hỏi for ngã, or ngã for hỏi, far more often than any other tone for the one
// meant: the twin's chance here counts this many times over. The tuning slice, whose slips are
// all swapped marks, gains ever less from more past about 10; its slips cannot say how far
// beyond, so the value stays there.
constexpr double kSwappedMarkLikelierBy = 10;

}  // namespace

std::vector<ToneCandidate> ToneCandidates(std::span<const WindowSyllable> window, std::size_t at,
                                          const EvidenceIndex& index, const Text& twin,
                                          SyllableCodes twin_codes) {
  const ScannedSyllable& written = window[at].syllable;
  const bool counted = index.ReferenceText().total > 0;
  const auto chance_of = [&](SyllableCodes codes) {
    return counted ? ChanceHere(window, at, codes.text, index.ReferenceText())
                   : index.CompoundCount(codes.dictionary) + 1.0;
  };
  std::vector<ToneCandidate> candidates;
  for (std::size_t tone = 0; tone < kToneCount; ++tone) {
    // The written form bears hỏi or ngã: the other of the two is its twin, given as the caller
    // found it, since letters that bear two tone marks would take the new one on the wrong vowel.
    if (tone == static_cast<std::size_t>(Tone::kNga)) continue;
    if (tone == static_cast<std::size_t>(Tone::kHoi)) {
      if (IsKnown(twin_codes)) {
        candidates.push_back({twin, chance_of(twin_codes) * kSwappedMarkLikelierBy});
      }
      continue;
    }
    // The key for the lookup, the form as written for the suggestion: the tone stays on its vowel.
    const std::optional<Text> key = WithTone(written.key, static_cast<Tone>(tone));
    if (!key || *key == written.key) continue;
    const SyllableCodes codes = index.CodesOf(*key);
    if (!IsKnown(codes)) continue;
    candidates.push_back({*WithTone(written.folded, static_cast<Tone>(tone)), chance_of(codes)});
  }
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const ToneCandidate& a, const ToneCandidate& b) { return a.chance > b.chance; });
  return candidates;
}

}  // namespace vantole
