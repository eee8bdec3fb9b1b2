#include "check/judge.h"

#include <algorithm>

#include "check/text_weighing.h"
#include "scan/letter_codes.h"
#include "scan/text_counts.h"
#include "text/tone_swap.h"

namespace vantole {

namespace {

// The reference text must make the twin e^4 (about 55) times likelier than the written form
// here before the written form is reported; chosen on a held-out slice of the running text, at
// the false alarms the checker may raise.
constexpr double kTwinLikelierBy = 54.598150033144236;
// A compound of the twin is no evidence where the text makes the written form e^2 (about 7)
// times likelier here: "đã thương" is not "đả thương".
constexpr double kWrittenLikelierBy = 7.38905609893065;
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
          IsListedCompound(index.text, window[first].syllable.key, window[first + 1].syllable.key));
}

// The compounds and phrases that a spelling with `code`, standing at window[at], makes with the
// syllables around it, found by code alone: their text is made only for a finding. For a twin,
// a compound with a neighbour that forms a word with its other neighbour is no evidence: in
// "bộ sửa hộp thoại", "hộp" belongs to "hộp thoại", not to "sữa".
struct Evidence {
  bool before = false;  // a compound with window[at - 1]
  bool after = false;   // a compound with window[at + 1]
  // Of each phrase that ends here, in the dictionary's order, how many syllables come before it.
  std::vector<std::size_t> phrases;

  bool Any() const { return before || after || !phrases.empty(); }
};

Evidence EvidenceFor(std::span<const WindowSyllable> window, std::size_t at, SyllableCode code,
                     bool twin, const EvidenceIndex& index) {
  Evidence evidence;
  if (code == 0) return evidence;
  evidence.before = at > 0 && Joined(window, at) && HasCompound(index, window[at - 1].code, code) &&
                    !(twin && at > 1 && FormsWordBeyond(window, at - 1, at - 2, index));
  evidence.after = Joined(window, at + 1) && HasCompound(index, code, window[at + 1].code) &&
                   !(twin && FormsWordBeyond(window, at + 1, at + 2, index));
  for (const IndexedPhrase& phrase : PhrasesEndingIn(index, code)) {
    const std::size_t n = phrase.before.size();
    if (n == 0 || n > at) continue;
    bool matches = true;
    for (std::size_t k = 0; k < n && matches; ++k) {
      const WindowSyllable& before = window[at - n + k];
      matches = before.code == phrase.before[k] && window[at - n + k + 1].syllable.joined;
    }
    if (matches) evidence.phrases.push_back(n);
  }
  return evidence;
}

// The evidence as shown, lower case, with `form` at window[at]: the compounds first.
std::vector<Text> Shown(const Evidence& evidence, std::span<const WindowSyllable> window,
                        std::size_t at, TextView form) {
  const auto text_of = [&](std::size_t k) { return Text(window[k].syllable.folded); };
  std::vector<Text> shown;
  if (evidence.before) shown.push_back(text_of(at - 1) + ' ' + Text(form));
  if (evidence.after) shown.push_back(Text(form) + ' ' + text_of(at + 1));
  for (const std::size_t n : evidence.phrases) {
    Text phrase;
    for (std::size_t k = at - n; k < at; ++k) phrase += text_of(k) + ' ';
    shown.push_back(phrase + Text(form));
  }
  return shown;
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

// A finding for `syllable`, with `suggestion` (lower case) in the case it is written in.
Finding FindingAt(const WindowSyllable& syllable, TextView suggestion) {
  Finding finding;
  finding.offset = syllable.line_offset + syllable.syllable.begin;
  finding.end_offset = syllable.line_offset + syllable.syllable.end;
  finding.written = syllable.syllable.written;
  finding.suggestion = InCaseOf(syllable.syllable.written, suggestion);
  return finding;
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
  if (!syllable.marked) return std::nullopt;
  const TextFrequencyIndex& text = index.text;
  const SyllableCode written_in_text = window[at].text_code;
  // A compound or phrase of the written form here clears it whatever else speaks against it;
  // asked last, as few syllables come that far.
  const auto cleared = [&] { return EvidenceFor(window, at, window[at].code, false, index).Any(); };
  // The twin as written here, made for a finding alone, and its codes, looked up with the
  // written form's when that is known.
  const auto twin = [&] { return SwapTone(syllable.folded); };
  const bool known = window[at].code != 0 || written_in_text != 0;
  const SyllableCodes twin_codes = known ? window[at].twin : CodesOf(index, SwapTone(syllable.key));
  const SyllableCode twin_code = twin_codes.dictionary;
  const Evidence evidence = EvidenceFor(window, at, twin_code, true, index);
  const SyllableCode twin_in_text = twin_codes.text;
  const bool text_knows = TextCount(text, twin_in_text) > 0 || TextCount(text, written_in_text) > 0;
  const auto weigh = [&] { return WeighByText(window, at, written_in_text, twin_in_text, text); };
  if (evidence.Any()) {
    if (cleared() || (text_knows && weigh().twin_odds < 1 / kWrittenLikelierBy)) {
      return std::nullopt;
    }
    Finding finding = FindingAt(window[at], twin());
    finding.evidence = Shown(evidence, window, at, twin());
    const Text& first = finding.evidence.front();
    if (first.find(' ') != first.rfind(' ')) finding.kind = EvidenceKind::kPhrase;
    return finding;
  }
  // Without a compound to say what was meant, a spelling that nothing knows is no more likely a
  // swapped mark than any other slip: its twin is no fix to offer.
  if (window[at].code == 0 && TextCount(text, written_in_text) < kKnownToTheTextAt) {
    Finding finding = FindingAt(window[at], {});
    finding.kind = EvidenceKind::kUnknown;
    return finding;
  }
  if (text_knows) {
    if (!TwinOddsMayExceed(window, at, written_in_text, twin_in_text, text, kTwinLikelierBy)) {
      return std::nullopt;
    }
    const TextWeighing weighed = weigh();
    if (weighed.twin_odds <= kTwinLikelierBy || cleared()) return std::nullopt;
    Finding finding = FindingAt(window[at], twin());
    finding.kind = EvidenceKind::kTextFrequency;
    finding.counted_twin = CountedForm(weighed, window, at, twin());
    finding.counted_written = CountedForm(weighed, window, at, syllable.folded);
    finding.twin_count = weighed.twin_count;
    finding.written_count = weighed.written_count;
    return finding;
  }
  if (twin_code == 0 || !FarCommoner(index, twin_code, window[at].code) || cleared()) {
    return std::nullopt;
  }
  Finding finding = FindingAt(window[at], twin());
  finding.kind = EvidenceKind::kTwinCommoner;
  return finding;
}

std::optional<Finding> JudgePlacement(const WindowSyllable& syllable, TonePlacement placement) {
  Text placed(syllable.syllable.folded);
  if (!PlaceToneIn(placed, placement) || placed == syllable.syllable.folded) {
    return std::nullopt;
  }
  Finding finding = FindingAt(syllable, placed);
  finding.kind = EvidenceKind::kTonePlacement;
  finding.new_placement = placement == TonePlacement::kNew;
  return finding;
}

}  // namespace vantole
