#include "check/judge.h"

#include "check/letter_codes.h"
#include "text/tone_swap.h"

namespace vantole {

namespace {

// The compounds and phrases that `form`, standing at window[at] with `code`, makes with the
// syllables around it.
std::vector<Text> EvidenceFor(std::span<const WindowSyllable> window, std::size_t at,
                              SyllableCode code, TextView form, const EvidenceIndex& index) {
  std::vector<Text> evidence;
  if (code == 0) return evidence;
  const auto text_of = [&](std::size_t k) -> const Text& { return window[k].syllable.folded; };
  if (at > 0 && window[at].syllable.joined && HasCompound(index, window[at - 1].code, code)) {
    evidence.push_back(text_of(at - 1) + ' ' + Text(form));
  }
  if (at + 1 < window.size() && window[at + 1].syllable.joined &&
      HasCompound(index, code, window[at + 1].code)) {
    evidence.push_back(Text(form) + ' ' + text_of(at + 1));
  }
  for (const IndexedPhrase& phrase : PhrasesEndingIn(index, code)) {
    const std::size_t n = phrase.before.size();
    if (n == 0 || n > at) continue;
    bool matches = true;
    for (std::size_t k = 0; k < n && matches; ++k) {
      const WindowSyllable& before = window[at - n + k];
      matches = before.code == phrase.before[k] && window[at - n + k + 1].syllable.joined;
    }
    if (!matches) continue;
    Text shown;
    for (std::size_t k = at - n; k < at; ++k) shown += text_of(k) + ' ';
    evidence.push_back(shown + Text(form));
  }
  return evidence;
}

// `twin` written in the case of `written`, letter by letter.
Text InCaseOf(TextView written, TextView twin) {
  Text out(twin);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (Letters().is_upper[CodeAt(written, i)]) {
      out[i] = static_cast<char>(Letters().upper[CodeAt(out, i)]);
    }
  }
  return out;
}

// A twin part of this many times more two-syllable words than the written form is taken for the
// common spelling; the written form counts one more, so that a twin with a handful of words does
// not beat one with none.
constexpr int kCommonerBy = 20;

bool FarCommoner(const EvidenceIndex& index, SyllableCode twin, SyllableCode written) {
  return index.compound_counts[twin] >= kCommonerBy * (index.compound_counts[written] + 1);
}

}  // namespace

std::optional<Finding> Judge(std::span<const WindowSyllable> window, std::size_t at,
                             const EvidenceIndex& index) {
  const ScannedSyllable& syllable = window[at].syllable;
  if (!CarriesHoiOrNga(syllable.folded)) return std::nullopt;
  const Text twin = SwapTone(syllable.folded);
  const SyllableCode twin_code = CodeOf(index, twin);
  std::vector<Text> for_twin = EvidenceFor(window, at, twin_code, twin, index);
  // With no compound or phrase here, a twin that the dictionary knows beats a written form that
  // it does not know at all, or one that it knows in far fewer words.
  const bool only_twin_known = window[at].code == 0 && twin_code != 0;
  const bool twin_commoner =
      !only_twin_known && twin_code != 0 && FarCommoner(index, twin_code, window[at].code);
  if (for_twin.empty() && !only_twin_known && !twin_commoner) return std::nullopt;
  if (!EvidenceFor(window, at, window[at].code, syllable.folded, index).empty()) {
    return std::nullopt;
  }
  const bool on_counts_alone = for_twin.empty() && twin_commoner;
  return Finding{syllable.written,
                 InCaseOf(syllable.written, twin),
                 std::move(for_twin),
                 on_counts_alone,
                 window[at].line_offset + syllable.begin,
                 window[at].line_offset + syllable.end};
}

}  // namespace vantole
