#include "check/checker.h"

#include "check/judge.h"
#include "check/text_lines.h"
#include "text/tone_placement.h"

namespace vantole {

namespace {

// Syllables kept before the first unjudged one, for the phrases that end in it.
constexpr std::size_t kHistory = 12;
// Judged syllables are dropped in batches, to spare moving the rest for each one.
constexpr std::size_t kTrimAt = 256;

}  // namespace

void TextChecker::JudgeNext(const ReportFinding& report) {
  const std::size_t at = window_.unjudged++;
  // Only a hỏi or ngã syllable can be a mistake, and most syllables carry neither.
  const bool marked = window_.syllables[at].syllable.marked;
  if ((!marked && !placement_) || own_words_.contains(window_.syllables[at].syllable.folded)) {
    return;
  }
  if (const std::optional<Finding> finding =
          marked ? Judge(window_.syllables, at, index_) : std::nullopt) {
    report(*finding);
  }
  if (!placement_) return;
  if (const std::optional<Finding> finding = JudgePlacement(window_.syllables[at], *placement_)) {
    report(*finding);
  }
}

// Judges what the phrase so far allows, and forgets what no judgement needs any more.
void TextChecker::JudgeReady(const ReportFinding& report) {
  std::vector<WindowSyllable>& syllables = window_.syllables;
  while (window_.unjudged + kLookAhead < syllables.size()) JudgeNext(report);
  if (window_.unjudged > kTrimAt) {
    const std::size_t dropped = window_.unjudged - kHistory;
    syllables.erase(syllables.begin(), syllables.begin() + static_cast<std::ptrdiff_t>(dropped));
    window_.unjudged -= dropped;
  }
}

void TextChecker::EndPhrase(const ReportFinding& report) {
  while (window_.unjudged < window_.syllables.size()) JudgeNext(report);
  window_.syllables.clear();
  window_.unjudged = 0;
}

std::optional<std::size_t> TextChecker::Check(std::string_view piece, std::size_t offset,
                                              const ReportFinding& report) {
  for (std::size_t start = 0; start < piece.size();) {
    const std::size_t end = FindLineEnd(piece, start);
    const std::string_view line = piece.substr(start, end - start);
    const bool continued_line = start == 0 && mid_line_;
    ScanLine(line, scanned_, continued_line ? resume_ : LineResume{});
    if (scanned_.not_utf8) return start + *scanned_.not_utf8;
    for (std::size_t k = 0; k < scanned_.syllables.size(); ++k) {
      ScannedSyllable& syllable = scanned_.syllables[k];
      // A line's first syllable continues the phrase of the line before only when that one is
      // open; a piece that goes on with a line has had its first syllable when it is not blank.
      syllable.joined = syllable.joined && (k > 0 || open_ || (continued_line && !resume_.blank));
      if (!syllable.joined) EndPhrase(report);
      Text key = PlacementKey(syllable.folded);
      const SyllableCodes codes = CodesOf(index_, key);
      window_.syllables.push_back(
          {std::move(syllable), offset + start, codes.dictionary, codes.text, std::move(key)});
      JudgeReady(report);
    }
    if (end == piece.size()) {
      // The piece ends inside the line: the next piece goes on with it.
      mid_line_ = true;
      resume_ = {scanned_.joined_end, scanned_.blank};
      return std::nullopt;
    }
    mid_line_ = false;
    open_ = scanned_.open_end;
    if (!open_) EndPhrase(report);
    start = end + LineEndAt(piece, end);
  }
  return std::nullopt;
}

void TextChecker::BreakPhrase(const ReportFinding& report) {
  EndPhrase(report);
  mid_line_ = true;
  resume_ = {false, false};
}

void TextChecker::Finish(const ReportFinding& report) {
  EndPhrase(report);
  open_ = mid_line_ = false;
  resume_ = {};
}

void CheckText(std::string_view utf8, const EvidenceIndex& index, const OwnWords& own_words,
               const ReportFinding& report, std::optional<TonePlacement> placement) {
  TextChecker checker(index, own_words, placement);
  checker.Check(utf8, 0, report);
  checker.Finish(report);
}

}  // namespace vantole
