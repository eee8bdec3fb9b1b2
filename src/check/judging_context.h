// What the rules of judging ask of one hỏi or ngã syllable, each worked out once, on first use:
// most syllables are settled by the first facts asked, and the rest are dear.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "check/evidence_index.h"
#include "check/nearby_words.h"
#include "check/phrase_window.h"
#include "check/text_weighing.h"
#include "check/tone_candidates.h"
#include "check/topic_weighing.h"
#include "text/text.h"
#include "text/tone_swap.h"

namespace vantole {

class JudgingContext {
 public:
  JudgingContext(std::span<const WindowSyllable> syllables, std::size_t judged_at,
                 const EvidenceIndex& evidence)
      : window(syllables),
        at(judged_at),
        index(evidence),
        judged(syllables[judged_at]),
        twin_codes_(TwinCodesOf(judged, evidence)) {}

  const std::span<const WindowSyllable> window;
  const std::size_t at;
  const EvidenceIndex& index;
  const WindowSyllable& judged;  // window[at]

  // The twin as written here, lower case.
  const Text& Twin() {
    if (!twin_) twin_ = SwapTone(judged.syllable.folded);
    return *twin_;
  }
  // The twin's codes: those looked up with the written form's when that is known.
  SyllableCodes TwinCodes() const { return twin_codes_; }
  const NearbyWords& TwinWords() {
    if (!twin_words_found_) {
      FindNearbyWords(window, at, TwinCodes().dictionary, true, index, twin_words_);
      twin_words_found_ = true;
    }
    return twin_words_;
  }
  const NearbyWords& WrittenWords() {
    if (!written_words_found_) {
      FindNearbyWords(window, at, judged.code, false, index, written_words_);
      written_words_found_ = true;
    }
    return written_words_;
  }
  // Whether the written form makes a compound or phrase here, which clears it whatever else
  // speaks against it. Rules ask it last, as few syllables come that far.
  bool Cleared() { return WrittenWords().Any(); }
  // Whether the reference text holds either form.
  bool TextKnows() {
    if (!text_knows_) {
      text_knows_ = TextCount(index.ReferenceText(), TwinCodes().text) > 0 ||
                    TextCount(index.ReferenceText(), judged.text_code) > 0;
    }
    return *text_knows_;
  }
  // The known spellings of the written form's letters with another tone mark, likeliest here
  // first.
  const std::vector<ToneCandidate>& ToneCandidates() {
    if (!tone_candidates_) {
      tone_candidates_ = vantole::ToneCandidates(window, at, index, Twin(), TwinCodes());
    }
    return *tone_candidates_;
  }
  const TextWeighing& Weighing() {
    if (!weighing_) {
      weighing_ =
          WeighByText(window, at, judged.text_code, TwinCodes().text, index.ReferenceText());
    }
    return *weighing_;
  }
  // At least Weighing().twin_odds, where that can be bounded with fewer pairs looked up.
  std::optional<double> TwinOddsBound() {
    if (!twin_odds_bound_asked_) {
      twin_odds_bound_ = vantole::TwinOddsBound(window, at, judged.text_code, TwinCodes().text,
                                                index.ReferenceText());
      twin_odds_bound_asked_ = true;
    }
    return twin_odds_bound_;
  }
  const TopicWeighing& Topic() {
    if (!topic_) {
      topic_ = WeighByTopic(window, at, judged.text_code, TwinCodes().text, index.ReferenceText());
    }
    return *topic_;
  }
  // The twin's odds by the text: beside the neighbours, and by what the phrase is about.
  double TextOdds() { return Weighing().twin_odds * Topic().twin_odds; }

 private:
  // Worked out at once, not on first use: the first rule asks for them, and for a known form
  // they are at hand.
  static SyllableCodes TwinCodesOf(const WindowSyllable& judged, const EvidenceIndex& index) {
    const bool known = judged.code || judged.text_code;
    return known ? judged.twin : index.CodesOf(SwapTone(judged.syllable.key));
  }

  std::optional<Text> twin_;
  SyllableCodes twin_codes_;
  // Found into place when first asked: moved in from a returned value, they cost a few per cent
  // of the whole check.
  bool twin_words_found_ = false;
  bool written_words_found_ = false;
  NearbyWords twin_words_;
  NearbyWords written_words_;
  std::optional<bool> text_knows_;
  std::optional<TextWeighing> weighing_;
  bool twin_odds_bound_asked_ = false;
  std::optional<double> twin_odds_bound_;
  std::optional<TopicWeighing> topic_;
  std::optional<std::vector<ToneCandidate>> tone_candidates_;
};

}  // namespace vantole
