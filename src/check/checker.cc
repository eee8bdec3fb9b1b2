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
  const std::span<const WindowSyllable> syllables = window_.syllables();
  const std::size_t at = window_.unjudged++;
  // Only a hỏi or ngã syllable can be a mistake, and most syllables carry neither.
  const bool marked = syllables[at].syllable.marked;
  if ((!marked && !placement_) || own_words_.contains(syllables[at].syllable.folded)) return;
  if (const std::optional<Finding> finding = marked ? Judge(syllables, at, index_) : std::nullopt) {
    report(*finding);
  }
  if (!placement_) return;
  if (const std::optional<Finding> finding = JudgePlacement(syllables[at], *placement_)) {
    report(*finding);
  }
}

// Judges what the phrase so far allows, and forgets what no judgement needs any more.
void TextChecker::JudgeReady(const ReportFinding& report) {
  while (window_.unjudged + kLookAhead < window_.size) JudgeNext(report);
  if (window_.unjudged > kTrimAt) {
    const std::size_t dropped = window_.unjudged - kHistory;
    // Swapped, not moved: the dropped ones' strings stay for the syllables to come.
    for (std::size_t k = dropped; k < window_.size; ++k) {
      std::swap(window_.slots[k - dropped], window_.slots[k]);
    }
    window_.size -= dropped;
    window_.unjudged -= dropped;
  }
}

void TextChecker::EndPhrase(const ReportFinding& report) {
  while (window_.unjudged < window_.size) JudgeNext(report);
  window_.size = 0;
  window_.unjudged = 0;
}

void TextChecker::Append(const LineSyllable& syllable, std::size_t line_offset) {
  if (window_.size == window_.slots.size()) window_.slots.emplace_back();
  WindowSyllable& slot = window_.slots[window_.size++];
  // Assigned field by field, so that the slot's strings keep their storage.
  slot.syllable.written.assign(syllable.written);
  slot.syllable.folded.assign(syllable.folded);
  slot.syllable.joined = syllable.joined;
  slot.syllable.marked = syllable.marked;
  slot.syllable.begin = syllable.begin;
  slot.syllable.end = syllable.end;
  slot.line_offset = line_offset;
  PlacementKey(syllable.folded, slot.key);
  const SyllableCodes codes = CodesOf(index_, slot.key);
  slot.code = codes.dictionary;
  slot.text_code = codes.text;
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
      LineSyllable& syllable = scanned_.syllables[k];
      // A line's first syllable continues the phrase of the line before only when that one is
      // open; a piece that goes on with a line has had its first syllable when it is not blank.
      syllable.joined = syllable.joined && (k > 0 || open_ || (continued_line && !resume_.blank));
      if (!syllable.joined) EndPhrase(report);
      Append(syllable, offset + start);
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
