#include "check/checker.h"

#include <algorithm>
#include <span>

#include "check/judge.h"
#include "scan/text_lines.h"
#include "text/tone_placement.h"

namespace vantole {

namespace {

// Syllables kept before the first unjudged one, for the phrases that end in it.
constexpr std::size_t kHistory = 12;
// Judged syllables are dropped in batches, to spare moving the rest for each one.
constexpr std::size_t kTrimAt = 256;

}  // namespace

void TextChecker::JudgeAt(std::size_t at, const ReportFinding& report) {
  // The syllables that the judgement may look at, no more: the window holds a line's syllables
  // at once, and a judgement must not depend on where the line ends.
  const std::span<const WindowSyllable> syllables =
      std::span<const WindowSyllable>(window_.syllables)
          .first(std::min(window_.syllables.size(), at + kLookAhead + 1));
  // An empty list, as most runs have, spares hashing the syllable.
  if (!own_words_->empty() && own_words_->contains(Text(syllables[at].syllable.folded))) return;
  if (const std::optional<Finding> finding = Judge(syllables, at, index_)) report(*finding);
  if (!placement_) return;
  if (const std::optional<Finding> finding = JudgePlacement(syllables[at], *placement_)) {
    report(*finding);
  }
}

void TextChecker::JudgeUpTo(std::size_t end, const ReportFinding& report) {
  for (; window_.unjudged < end; ++window_.unjudged) {
    // Only a hỏi or ngã syllable can be a mistake, and most syllables carry neither: they pass
    // here without a call.
    if (window_.syllables[window_.unjudged].syllable.marked || placement_) {
      JudgeAt(window_.unjudged, report);
    }
  }
}

// Judges what the phrase so far allows, and forgets what no judgement needs any more.
void TextChecker::JudgeReady(const ReportFinding& report) {
  std::vector<WindowSyllable>& syllables = window_.syllables;
  if (syllables.size() > kLookAhead) JudgeUpTo(syllables.size() - kLookAhead, report);
  if (window_.unjudged > kTrimAt) {
    const std::size_t dropped = window_.unjudged - kHistory;
    syllables.erase(syllables.begin(), syllables.begin() + static_cast<std::ptrdiff_t>(dropped));
    window_.unjudged -= dropped;
  }
}

void TextChecker::EndPhrase(const ReportFinding& report) {
  JudgeUpTo(window_.syllables.size(), report);
  window_.syllables.clear();
  window_.unjudged = 0;
}

void TextChecker::Append(const ScannedSyllable& syllable, std::size_t line_offset,
                         const SpellingFacts& facts) {
  window_.syllables.emplace_back(syllable, line_offset, facts.codes.dictionary, facts.codes.text,
                                 facts.twin);
}

std::optional<std::size_t> TextChecker::Check(std::string_view piece, std::size_t offset,
                                              const ReportFinding& report) {
  const LineEnds line_ends(piece);
  for (std::size_t start = 0; start < piece.size();) {
    const std::size_t end = line_ends.From(start);
    const std::string_view line = piece.substr(start, end - start);
    const bool continued_line = start == 0 && mid_line_;
    // The window's letters stay where they are while it holds their syllables.
    if (!window_.syllables.empty())
      scanned_.letters.KeepFrom(window_.syllables.front().syllable.folded);
    ScanLine(line, scanned_, continued_line ? resume_ : LineResume{});
    if (scanned_.not_utf8) return start + *scanned_.not_utf8;
    // A span, whose size is no division by the syllable's size as a vector's is.
    const std::span<const ScannedSyllable> syllables = scanned_.syllables;
    // The line's facts first, in a loop of lookups alone, so that their cache misses overlap.
    if (line_facts_.size() < syllables.size()) line_facts_.resize(syllables.size());
    // Looked up once for each token that the scan's memo holds.
    const auto facts_of_key = [this](std::uint64_t key) { return index_.FactsOfKey(key); };
    for (std::size_t k = 0; k < syllables.size(); ++k) {
      line_facts_[k] = PayloadOf<SpellingFacts>(syllables[k], facts_of_key);
    }
    // A line's first syllable continues the phrase of the line before only when that one is
    // open; a piece that goes on with a line has had its first syllable when it is not blank.
    const bool first_joined = open_ || (continued_line && !resume_.blank);
    for (std::size_t k = 0; k < syllables.size(); ++k) {
      const bool joined = syllables[k].joined && (k > 0 || first_joined);
      if (!joined) EndPhrase(report);
      Append(syllables[k], offset + start, line_facts_[k]);
      // Set in the copy: stored into the scan's syllable just before it is copied, one byte
      // would hold up the copy's wide loads.
      window_.syllables.back().syllable.joined = joined;
    }
    // Once a line, not a syllable: JudgeAt shows each judgement no more of the window than it
    // would have seen then.
    JudgeReady(report);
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
