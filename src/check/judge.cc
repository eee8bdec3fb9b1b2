#include "check/judge.h"

#include <algorithm>

#include "check/letter_codes.h"
#include "check/text_counts.h"
#include "check/text_weighing.h"
#include "text/tone_swap.h"

namespace vantole {

namespace {

// The reference text must make the twin e^4 (about 55) times likelier than the written form
// here before the written form is reported; chosen on a held-out slice of the running text, at
// the false alarms the checker may raise.
constexpr double kTwinLikelierBy = 4;
// A compound of the twin is no evidence where the text makes the written form e^2 (about 7)
// times likelier here: "đã thương" is not "đả thương".
constexpr double kWrittenLikelierBy = 2;
// A syllable that the dictionary lacks is known to the reference text from this many
// occurrences: one alone is as likely a slip of the text ("bao nhiểu tuổi").
constexpr std::uint32_t kKnownToTheTextAt = 2;

bool Joined(std::span<const WindowSyllable> window, std::size_t k) {
  return k < window.size() && window[k].syllable.joined;
}

// Whether window[k] forms a compound of the dictionary with window[other], its neighbour on the
// far side from the judged syllable.
bool FormsWordBeyond(std::span<const WindowSyllable> window, std::size_t k, std::size_t other,
                     const EvidenceIndex& index) {
  if (other >= window.size()) return false;
  const std::size_t first = std::min(k, other);
  return Joined(window, first + 1) &&
         (HasCompound(index, window[first].code, window[first + 1].code) ||
          IsListedCompound(index.text, window[first].key, window[first + 1].key));
}

// The compounds and phrases that `form`, standing at window[at] with `code`, makes with the
// syllables around it. For a twin, a compound with a neighbour that forms a word with its other
// neighbour is no evidence: in "bộ sửa hộp thoại", "hộp" belongs to "hộp thoại", not to "sữa".
std::vector<Text> EvidenceFor(std::span<const WindowSyllable> window, std::size_t at,
                              SyllableCode code, TextView form, bool twin,
                              const EvidenceIndex& index) {
  std::vector<Text> evidence;
  if (code == 0) return evidence;
  const auto text_of = [&](std::size_t k) -> const Text& { return window[k].syllable.folded; };
  if (at > 0 && Joined(window, at) && HasCompound(index, window[at - 1].code, code) &&
      !(twin && at > 1 && FormsWordBeyond(window, at - 1, at - 2, index))) {
    evidence.push_back(text_of(at - 1) + ' ' + Text(form));
  }
  if (Joined(window, at + 1) && HasCompound(index, code, window[at + 1].code) &&
      !(twin && FormsWordBeyond(window, at + 1, at + 2, index))) {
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

// With no reference text: a twin part of this many times more two-syllable words than the
// written form is taken for the common spelling; the written form counts one more, so that a
// twin with a handful of words does not beat one with none.
constexpr int kCommonerBy = 20;

bool FarCommoner(const EvidenceIndex& index, SyllableCode twin, SyllableCode written) {
  return index.compound_counts[twin] >= kCommonerBy * (index.compound_counts[written] + 1);
}

}  // namespace

std::optional<Finding> Judge(std::span<const WindowSyllable> window, std::size_t at,
                             const EvidenceIndex& index) {
  const ScannedSyllable& syllable = window[at].syllable;
  if (!CarriesHoiOrNga(syllable.folded)) return std::nullopt;
  Finding finding;
  finding.offset = window[at].line_offset + syllable.begin;
  finding.end_offset = window[at].line_offset + syllable.end;
  finding.written = syllable.written;
  const TextFrequencyIndex& text = index.text;
  const SyllableCode written_in_text = window[at].text_code;
  // A compound or phrase of the written form here clears it whatever else speaks against it;
  // asked last, as few syllables come that far.
  const auto cleared = [&] {
    return !EvidenceFor(window, at, window[at].code, syllable.folded, false, index).empty();
  };
  // The twin as written here, and as the index keeps it.
  const Text twin = SwapTone(syllable.folded);
  const Text twin_key = window[at].key == syllable.folded ? twin : SwapTone(window[at].key);
  finding.suggestion = InCaseOf(syllable.written, twin);
  const SyllableCodes twin_codes = CodesOf(index, twin_key);
  const SyllableCode twin_code = twin_codes.dictionary;
  finding.evidence = EvidenceFor(window, at, twin_code, twin, true, index);
  const SyllableCode twin_in_text = twin_codes.text;
  const bool text_knows = TextCount(text, twin_in_text) > 0 || TextCount(text, written_in_text) > 0;
  const auto weigh = [&] {
    return WeighByText(window, at, written_in_text, twin, twin_in_text, text);
  };
  if (!finding.evidence.empty()) {
    if (cleared() || (text_knows && weigh().twin_margin < -kWrittenLikelierBy)) {
      return std::nullopt;
    }
    // The compounds come before the phrases.
    const Text& first = finding.evidence.front();
    if (first.find(' ') != first.rfind(' ')) finding.kind = EvidenceKind::kPhrase;
    return finding;
  }
  // Without a compound to say what was meant, a spelling that nothing knows is no more likely a
  // swapped mark than any other slip: its twin is no fix to offer.
  if (window[at].code == 0 && TextCount(text, written_in_text) < kKnownToTheTextAt) {
    finding.kind = EvidenceKind::kUnknown;
    finding.suggestion.clear();
    return finding;
  }
  if (text_knows) {
    TextWeighing weighed = weigh();
    if (weighed.twin_margin <= kTwinLikelierBy || cleared()) return std::nullopt;
    finding.kind = EvidenceKind::kTextFrequency;
    finding.counted_twin = std::move(weighed.counted_twin);
    finding.counted_written = std::move(weighed.counted_written);
    finding.twin_count = weighed.twin_count;
    finding.written_count = weighed.written_count;
    return finding;
  }
  if (twin_code == 0 || !FarCommoner(index, twin_code, window[at].code) || cleared()) {
    return std::nullopt;
  }
  finding.kind = EvidenceKind::kTwinCommoner;
  return finding;
}

std::optional<Finding> JudgePlacement(const WindowSyllable& syllable, TonePlacement placement) {
  Text placed;
  if (!PlaceTone(syllable.syllable.folded, placement, placed) ||
      placed == syllable.syllable.folded) {
    return std::nullopt;
  }
  Finding finding;
  finding.offset = syllable.line_offset + syllable.syllable.begin;
  finding.end_offset = syllable.line_offset + syllable.syllable.end;
  finding.written = syllable.syllable.written;
  finding.suggestion = InCaseOf(syllable.syllable.written, placed);
  finding.kind = EvidenceKind::kTonePlacement;
  finding.new_placement = placement == TonePlacement::kNew;
  return finding;
}

}  // namespace vantole
