#include "check/judge.h"

#include <iterator>
#include <utility>

#include "check/judging_context.h"
#include "scan/letter_codes.h"

namespace vantole {

namespace {

// The reference text must make the twin e^3.9 (about 50) times likelier than the written form
// here before the written form is reported; chosen with text_weighing.cc's discounts and the
// programs' strings counted twice over, on the tuning slice of bench/accuracy --tune (whole
// catalogs out of the learn part) and two other groups of catalogs held out of it: 60 and 90
// caught fewer swaps, 45 raised the false alarms of one group.
constexpr double kTwinLikelierBy = 49.402449105530174;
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
// decision: the syllable stands as written, or it is found wrong. A small value, as most
// syllables are judged by the first rules to stand.
enum class Verdict { kNoOpinion, kStands, kFound };

// The twin makes a compound or phrase here: a finding unless the text makes the written form far
// likelier here, or the written form makes one too and the text does not make the twin far
// likelier, by the odds of a finding by the text: "được mả" is a word, but in "được mả hoá" the
// text and "mã hoá" speak for mã. On the tuning slice and two other held-out sets of catalogs of
// the learn part this caught a few more swaps and raised no false alarm, at any odds from e^4.5
// to e^9.
Verdict TwinMakesAWord(JudgingContext& context) {
  if (!context.TwinWords().Any()) return Verdict::kNoOpinion;
  const bool text_knows = context.TextKnows();
  if (text_knows && context.Weighing().twin_odds < 1 / kWrittenLikelierBy) {
    return Verdict::kStands;
  }
  if (!context.Cleared()) return Verdict::kFound;
  return text_knows && context.Weighing().twin_odds > kTwinLikelierBy ? Verdict::kFound
                                                                      : Verdict::kStands;
}

Finding TwinsWordFinding(JudgingContext& context) {
  const NearbyWords& words = context.TwinWords();
  ShownWords shown{ShownWordsOf(words, context.window, context.at, context.Twin())};
  return FindingAt(context.judged, context.Twin(),
                   words.FirstIsCompound() ? Evidence(CompoundEvidence{std::move(shown)})
                                           : Evidence(PhraseEvidence{std::move(shown)}));
}

// A form that no one writes, whose twin is known: the dictionary lacks it, and the text holds it
// at most as a rare slip beside its twin.
Verdict NoOneWritesIt(JudgingContext& context) {
  const WindowSyllable& judged = context.judged;
  if (judged.code || !IsKnown(context.TwinCodes())) return Verdict::kNoOpinion;
  const TextFrequencyIndex& text = context.index.ReferenceText();
  const std::uint32_t written_count = TextCount(text, judged.text_code);
  const bool slip =
      written_count < kKnownToTheTextAt || static_cast<double>(written_count) * kSlipRarerBy <=
                                               TextCount(text, context.TwinCodes().text);
  return slip ? Verdict::kFound : Verdict::kNoOpinion;
}

// The twin and the written form, each counted alone in the reference text.
CountedForms FormsCountedAlone(JudgingContext& context) {
  const TextFrequencyIndex& text = context.index.ReferenceText();
  return {context.Twin(), Text(context.judged.syllable.folded),
          TextCount(text, context.TwinCodes().text), TextCount(text, context.judged.text_code)};
}

// The likeliest here of the form's known spellings with another tone mark is the fix when it is
// the twin and far likelier than any other; otherwise the finding lists them, likeliest first,
// the twin always among them.
Finding UnwrittenFormFinding(JudgingContext& context) {
  const WindowSyllable& judged = context.judged;
  const std::vector<ToneCandidate>& candidates = context.ToneCandidates();
  const Text& twin = context.Twin();
  if (candidates.front().spelling == twin &&
      (candidates.size() == 1 || candidates.front().chance > kClearFixBy * candidates[1].chance)) {
    return FindingAt(judged, twin, UnwrittenFormEvidence{FormsCountedAlone(context)});
  }
  Finding finding = FindingAt(judged, candidates.front().spelling, ToneChoiceEvidence{});
  for (std::size_t k = 1; k < candidates.size(); ++k) {
    const ToneCandidate& candidate = candidates[k];
    if (candidate.spelling == twin ||
        candidate.chance * kListedWithin >= candidates.front().chance) {
      finding.other_suggestions.push_back(InCaseOf(judged.syllable.written, candidate.spelling));
    }
  }
  return finding;
}

// Without a compound to say what was meant, a spelling that nothing knows, nor its twin, is no
// more likely a swapped mark than any other slip: there is no fix to offer.
Verdict NothingKnowsIt(JudgingContext& context) {
  const bool known =
      context.judged.code ||
      TextCount(context.index.ReferenceText(), context.judged.text_code) >= kKnownToTheTextAt;
  return known ? Verdict::kNoOpinion : Verdict::kFound;
}

Finding UnknownFinding(JudgingContext& context) {
  return FindingAt(context.judged, {}, UnknownEvidence{});
}

// Found where the text, beside the neighbours and by what the phrase is about, makes the twin far
// likelier, unless the written form makes a word here.
Verdict ByTheTextOdds(JudgingContext& context) {
  return context.TextOdds() > kTwinLikelierBy && !context.Cleared() ? Verdict::kFound
                                                                    : Verdict::kStands;
}

// Where the text knows either form, its counts here decide, with what the phrase is about: the
// counts beside the neighbours are the finding where they make the twin far likelier alone and
// the phrase does not undo it, and leave it to the phrase where they do not.
Verdict TextMakesTheTwinLikelier(JudgingContext& context) {
  if (!context.TextKnows()) return Verdict::kNoOpinion;
  // Most twins the text never holds: their odds are bounded without weighing the pairs, and
  // nothing is counted near them.
  if (!TwinOddsMayExceed(context.window, context.at, context.judged.text_code,
                         context.TwinCodes().text, context.index.ReferenceText(),
                         kTwinLikelierBy)) {
    return Verdict::kStands;
  }
  const std::optional<double> bound = context.TwinOddsBound();
  if (bound && *bound <= kTwinLikelierBy) return Verdict::kNoOpinion;
  if (context.Weighing().twin_odds <= kTwinLikelierBy) return Verdict::kNoOpinion;
  return ByTheTextOdds(context);
}

Finding FrequencyFinding(JudgingContext& context) {
  const TextWeighing& weighed = context.Weighing();
  const auto counted = [&](TextView form) {
    return CountedForm(weighed, context.window, context.at, form);
  };
  return FindingAt(
      context.judged, context.Twin(),
      FrequencyEvidence{{counted(context.Twin()), counted(context.judged.syllable.folded),
                         weighed.twin_count, weighed.written_count}});
}

// The counts beside the neighbours fall short: the syllables near it in the phrase may make the
// twin far likelier still.
Verdict PhraseMakesTheTwinLikelier(JudgingContext& context) {
  if (!context.TextKnows()) return Verdict::kNoOpinion;
  // Most syllables stand by the counts beside them, whatever the phrase may say: most of them
  // by a bound on those counts.
  const auto may_exceed = [&](double weighed_odds) {
    return TopicOddsMayExceed(context.window, context.at, context.TwinCodes().text,
                              context.index.ReferenceText(), weighed_odds, kTwinLikelierBy);
  };
  const std::optional<double> bound = context.TwinOddsBound();
  if ((bound && !may_exceed(*bound)) || !may_exceed(context.Weighing().twin_odds)) {
    return Verdict::kStands;
  }
  return ByTheTextOdds(context);
}

Finding TopicFinding(JudgingContext& context) {
  TopicEvidence topic{FormsCountedAlone(context), {}};
  for (const std::size_t k : context.Topic().for_twin) {
    topic.nearby.emplace_back(context.window[k].syllable.folded);
  }
  return FindingAt(context.judged, context.Twin(), std::move(topic));
}

// Without a reference text, the dictionary's compound counts stand for how common each form is.
Verdict TwinFormsFarMoreWords(JudgingContext& context) {
  const EvidenceIndex& index = context.index;
  const DictionaryCode twin = context.TwinCodes().dictionary;
  const bool commoner = twin && index.CompoundCount(twin) >=
                                    kCommonerBy * (index.CompoundCount(context.judged.code) + 1);
  return commoner && !context.Cleared() ? Verdict::kFound : Verdict::kNoOpinion;
}

Finding TwinCommonerFinding(JudgingContext& context) {
  return FindingAt(context.judged, context.Twin(), TwinCommonerEvidence{});
}

// The rules in the order they are asked; the first that decides, decides. A new rule is one
// entry here, and the kind of evidence it gives one type in evidence.h.
struct Rule {
  const char* name;
  Verdict (*judge)(JudgingContext&);
  // The finding, once `judge` has found the syllable wrong: from what the context holds by then.
  Finding (*finding)(JudgingContext&);
};
constexpr Rule kRules[] = {
    {"the twin makes a word here", TwinMakesAWord, TwinsWordFinding},
    {"no one writes the written form", NoOneWritesIt, UnwrittenFormFinding},
    {"nothing knows the written form", NothingKnowsIt, UnknownFinding},
    {"the text makes the twin far likelier", TextMakesTheTwinLikelier, FrequencyFinding},
    {"what the phrase is about makes the twin far likelier", PhraseMakesTheTwinLikelier,
     TopicFinding},
    {"the twin forms far more words", TwinFormsFarMoreWords, TwinCommonerFinding},
};

// The judgement of kRules[k] or, where it has no opinion, of the rules after it. Each rule is a
// constant here, so that it is called directly.
template <std::size_t k = 0>
std::optional<Finding> AskFrom(JudgingContext& context) {
  if constexpr (k == std::size(kRules)) {
    return std::nullopt;
  } else {
    const Verdict verdict = kRules[k].judge(context);
    if (verdict == Verdict::kFound) return kRules[k].finding(context);
    if (verdict == Verdict::kStands) return std::nullopt;
    return AskFrom<k + 1>(context);
  }
}

}  // namespace

std::optional<Finding> Judge(std::span<const WindowSyllable> window, std::size_t at,
                             const EvidenceIndex& index) {
  if (!window[at].syllable.marked) return std::nullopt;
  JudgingContext context(window, at, index);
  return AskFrom(context);
}

std::optional<Finding> JudgePlacement(const WindowSyllable& syllable, TonePlacement placement) {
  Text placed(syllable.syllable.folded);
  if (!PlaceToneIn(placed, placement) || placed == syllable.syllable.folded) {
    return std::nullopt;
  }
  return FindingAt(syllable, placed, TonePlacementEvidence{placement});
}

}  // namespace vantole
