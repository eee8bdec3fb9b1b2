// Finding the likely hỏi/ngã mistakes of a text, whole or piece by piece.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "check/evidence_index.h"
#include "check/finding.h"
#include "check/phrase_window.h"
#include "check/word_list.h"
#include "scan/line_scan.h"
#include "text/tone_placement.h"

namespace vantole {

using ReportFinding = std::function<void(const Finding&)>;

// Checks a text handed over in pieces, carrying the phrase read so far from one piece to the next.
// Phrases run across line ends but not across blank lines or punctuation. With `placement`, a
// tone placed by the other rule is a finding too.
class TextChecker {
 public:
  TextChecker(const EvidenceIndex& index, const OwnWords& own_words,
              std::optional<TonePlacement> placement = std::nullopt)
      : index_(index), own_words_(&own_words), placement_(placement) {
    index.Prepare();
  }
  // The window's syllables point into the letter stores of its scan.
  TextChecker(const TextChecker&) = delete;
  TextChecker& operator=(const TextChecker&) = delete;

  // Checks `piece`, which follows the pieces before it in the text at `offset`; a piece cut
  // inside a line is cut after a blank. Calls `report` for each finding judged so far, in text
  // order, with offsets in the whole text. Stops at a line that is not UTF-8, giving the offset
  // in `piece` of its first bad byte.
  std::optional<std::size_t> Check(std::string_view piece, std::size_t offset,
                                   const ReportFinding& report);
  // Ends the phrase, as a token that gives no syllable does, inside the line.
  void BreakPhrase(const ReportFinding& report);
  // Judges what is left: the text ends.
  void Finish(const ReportFinding& report);
  // Checks the next text, once this one is finished, with these words and placement: what the
  // checker has made for a text (its token memo above all) serves the next.
  void Use(const OwnWords& own_words, std::optional<TonePlacement> placement) {
    own_words_ = &own_words;
    placement_ = placement;
  }

  // The syllables read but not judged yet, for the findings that the next piece may give.
  std::span<const WindowSyllable> Unjudged() const {
    return std::span(window_.syllables).subspan(window_.unjudged);
  }

 private:
  void JudgeAt(std::size_t at, const ReportFinding& report);
  void JudgeUpTo(std::size_t end, const ReportFinding& report);
  void JudgeReady(const ReportFinding& report);
  void EndPhrase(const ReportFinding& report);
  void Append(const ScannedSyllable& syllable, std::size_t line_offset, const SpellingFacts& facts);

  const EvidenceIndex& index_;
  const OwnWords* own_words_;
  std::optional<TonePlacement> placement_;
  PhraseWindow window_;
  ScannedLine scanned_;
  std::vector<SpellingFacts> line_facts_;  // of scanned_'s syllables
  bool open_ = false;                      // the last line may go on in the next
  bool mid_line_ = false;                  // the last piece ended inside a line
  LineResume resume_;                      // and the scan of that line so far
};

// Checks the whole `utf8`, which must be valid UTF-8, and calls `report` for each finding in text
// order.
void CheckText(std::string_view utf8, const EvidenceIndex& index, const OwnWords& own_words,
               const ReportFinding& report, std::optional<TonePlacement> placement = std::nullopt);

}  // namespace vantole
