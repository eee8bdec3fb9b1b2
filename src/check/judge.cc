#include "check/judge.h"

#include <utility>

#include "check/judging_context.h"
#include "check/letter_codes.h"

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
  return {Text(syllable.syllable.written), InCaseOf(syllable.syllable.written, suggestion),
          std::move(evidence), syllable.line_offset + syllable.syllable.begin,
          syllable.line_offset + syllable.syllable.end};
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

// Without a compound to say what was meant, a spelling that nothing knows is no more likely a
// swapped mark than any other slip: its twin is no fix to offer.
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
                FrequencyEvidence{counted(context.Twin()), counted(context.judged.syllable.folded),
                                  weighed.twin_count, weighed.written_count}));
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
