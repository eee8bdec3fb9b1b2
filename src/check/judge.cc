#include "check/judge.h"

#include <utility>

#include "check/judging_context.h"
#include "check/letter_codes.h"
#include "check/tone_candidates.h"

namespace vantole {

namespace {

// The reference text must make the twin e^3.5 (about 33) times likelier than the written form
// here before the written form is reported; chosen on the tuning slice (bench/accuracy --tune)
// with text_weighing.cc's discounts, at the false alarms the checker may raise.
constexpr double kTwinLikelierBy = 33.11545195869231;
// A compound of the twin is no evidence where the text makes the written form e^1.1 (about 3)
// times likelier here: "đã thương" is not "đả thương". Chosen on the tuning slice: up to e^2 it
// raised the false alarms, most of them such compounds ("vỏ vàng" taken for "võ vàng"), and
// below it caught fewer swaps.
constexpr double kWrittenLikelierBy = 3.0041660239464334;
// A syllable that the dictionary lacks is known to the reference text from this many
// occurrences: one alone is as likely a slip of the text ("bao nhiểu tuổi").
constexpr std::uint32_t kKnownToTheTextAt = 2;
// A syllable that the dictionary lacks and the text holds this many times less often than its
// twin is taken for a slip that no one means: "cũa" for "của". On the tuning slice anything from
// 100 to 300 gave the same findings.
constexpr double kSlipRarerBy = 100;
// The twin of such a form is its fix where it is this many times likelier here than any other
// spelling of its letters (e^3, as the odds of a finding by the text); short of that, a list. The
// tuning slice cannot choose it: its first suggestion is the same either way.
constexpr double kClearFixBy = 20.085536923187668;
// The spellings listed beside the likeliest are the twin and those at most as many times less
// likely.
constexpr double kListedWithin = kClearFixBy;
// With no reference text: a twin part of this many times more two-syllable words than the
// written form is taken for the common spelling; the written form counts one more, so that a
// twin with a handful of words does not beat one with none.
constexpr int kCommonerBy = 20;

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
Finding FindingAt(const WindowSyllable& syllable, TextView suggestion, Evidence evidence) {
  Finding finding;
  finding.written = syllable.syllable.written;
  finding.suggestion = InCaseOf(syllable.syllable.written, suggestion);
  finding.evidence = std::move(evidence);
  finding.offset = syllable.line_offset + syllable.syllable.begin;
  finding.end_offset = syllable.line_offset + syllable.syllable.end;
  return finding;
}

// What a rule says of the judged syllable: nothing, leaving it to the next rule, or its
// decision: a finding, or none where the syllable stands as written.
struct Verdict {
  bool decided = false;
  std::optional<Finding> finding;
};

Verdict NoOpinion() {
  return {};
}
Verdict Stands() {
  return {true, std::nullopt};
}
Verdict Found(Finding finding) {
  return {true, std::move(finding)};
}

// The twin makes a compound or phrase here: a finding unless the written form makes one too or
// the text makes the written form far likelier here.
Verdict TwinMakesAWord(JudgingContext& context) {
  const NearbyWords& words = context.TwinWords();
  if (!words.Any()) return NoOpinion();
  if (context.Cleared() ||
      (context.TextKnows() && context.Weighing().twin_odds < 1 / kWrittenLikelierBy)) {
    return Stands();
  }
  ShownWords shown{ShownWordsOf(words, context.window, context.at, context.Twin())};
  return Found(FindingAt(context.judged, context.Twin(),
                         words.FirstIsCompound() ? Evidence(CompoundEvidence{std::move(shown)})
                                                 : Evidence(PhraseEvidence{std::move(shown)})));
}

// A form that no one writes, whose twin is known: the likeliest here of its letters' known
// spellings with another tone mark is the fix when it is the twin and far likelier than any
// other; otherwise the finding lists them, likeliest first, the twin always among them.
Verdict NoOneWritesIt(JudgingContext& context) {
  const WindowSyllable& judged = context.judged;
  if (judged.code != 0 || !IsKnown(context.TwinCodes())) return NoOpinion();
  const TextFrequencyIndex& text = context.index.text;
  const std::uint32_t written_count = TextCount(text, judged.text_code);
  const std::uint32_t twin_count = TextCount(text, context.TwinCodes().text);
  if (written_count >= kKnownToTheTextAt &&
      static_cast<double>(written_count) * kSlipRarerBy > twin_count) {
    return NoOpinion();
  }
  const std::vector<ToneCandidate> candidates =
      ToneCandidates(context.window, context.at, context.index);
  const Text& twin = context.Twin();
  if (candidates.front().spelling == twin &&
      (candidates.size() == 1 || candidates.front().chance > kClearFixBy * candidates[1].chance)) {
    return Found(FindingAt(
        judged, twin,
        UnwrittenFormEvidence{{twin, Text(judged.syllable.folded), twin_count, written_count}}));
  }
  Finding finding = FindingAt(judged, candidates.front().spelling, ToneChoiceEvidence{});
  for (std::size_t k = 1; k < candidates.size(); ++k) {
    const ToneCandidate& candidate = candidates[k];
    if (candidate.spelling == twin ||
        candidate.chance * kListedWithin >= candidates.front().chance) {
      finding.other_suggestions.push_back(InCaseOf(judged.syllable.written, candidate.spelling));
    }
  }
  return Found(std::move(finding));
}

// Without a compound to say what was meant, a spelling that nothing knows, nor its twin, is no
// more likely a swapped mark than any other slip: there is no fix to offer.
Verdict NothingKnowsIt(JudgingContext& context) {
  if (context.judged.code != 0 ||
      TextCount(context.index.text, context.judged.text_code) >= kKnownToTheTextAt) {
    return NoOpinion();
  }
  return Found(FindingAt(context.judged, {}, UnknownEvidence{}));
}

// Where the text knows either form, its counts here decide.
Verdict TextMakesTheTwinLikelier(JudgingContext& context) {
  if (!context.TextKnows()) return NoOpinion();
  // Most twins the text never holds: their odds are bounded without weighing the pairs.
  if (!TwinOddsMayExceed(context.window, context.at, context.judged.text_code,
                         context.TwinCodes().text, context.index.text, kTwinLikelierBy)) {
    return Stands();
  }
  const TextWeighing& weighed = context.Weighing();
  if (weighed.twin_odds <= kTwinLikelierBy || context.Cleared()) return Stands();
  const auto counted = [&](TextView form) {
    return CountedForm(weighed, context.window, context.at, form);
  };
  return Found(
      FindingAt(context.judged, context.Twin(),
                FrequencyEvidence{{counted(context.Twin()), counted(context.judged.syllable.folded),
                                   weighed.twin_count, weighed.written_count}}));
}

// Without a reference text, the dictionary's compound counts stand for how common each form is.
Verdict TwinFormsFarMoreWords(JudgingContext& context) {
  const std::vector<std::uint16_t>& counts = context.index.compound_counts;
  const SyllableCode twin = context.TwinCodes().dictionary;
  if (twin == 0 || counts[twin] < kCommonerBy * (counts[context.judged.code] + 1) ||
      context.Cleared()) {
    return NoOpinion();
  }
  return Found(FindingAt(context.judged, context.Twin(), TwinCommonerEvidence{}));
}

// The rules in the order they are asked; the first that decides, decides. A new rule is one
// entry here, and the kind of evidence it gives one type in evidence.h.
struct Rule {
  const char* name;
  Verdict (*apply)(JudgingContext&);
};
constexpr Rule kRules[] = {
    {"the twin makes a word here", TwinMakesAWord},
    {"no one writes the written form", NoOneWritesIt},
    {"nothing knows the written form", NothingKnowsIt},
    {"the text makes the twin far likelier", TextMakesTheTwinLikelier},
    {"the twin forms far more words", TwinFormsFarMoreWords},
};

}  // namespace

std::optional<Finding> Judge(std::span<const WindowSyllable> window, std::size_t at,
                             const EvidenceIndex& index) {
  if (!window[at].syllable.marked) return std::nullopt;
  JudgingContext context(window, at, index);
  for (const Rule& rule : kRules) {
    Verdict verdict = rule.apply(context);
    if (verdict.decided) return std::move(verdict.finding);
  }
  return std::nullopt;
}

std::optional<Finding> JudgePlacement(const WindowSyllable& syllable, TonePlacement placement) {
  Text placed(syllable.syllable.folded);
  if (!PlaceToneIn(placed, placement) || placed == syllable.syllable.folded) {
    return std::nullopt;
  }
  return FindingAt(syllable, placed, TonePlacementEvidence{placement});
}

}  // namespace vantole
