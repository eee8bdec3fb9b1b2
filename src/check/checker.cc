#include "check/checker.h"

#include <string>

#include "check/judge.h"
#include "check/line_scan.h"
#include "check/text_lines.h"
#include "text/tone_placement.h"

namespace vantole {

namespace {

// Syllables kept before the first unjudged one, for the phrases that end in it.
constexpr std::size_t kHistory = 12;
// Judged syllables are dropped in batches, to spare moving the rest for each one.
constexpr std::size_t kTrimAt = 256;

struct CheckRun {
  const EvidenceIndex& index;
  const OwnWords& own_words;
  const std::function<void(const Finding&)>& report;
  std::optional<TonePlacement> placement;
  PhraseWindow window;
};

void JudgeNext(CheckRun& run) {
  const std::size_t at = run.window.unjudged++;
  if (run.own_words.contains(run.window.syllables[at].syllable.folded)) return;
  if (const std::optional<Finding> finding = Judge(run.window.syllables, at, run.index)) {
    run.report(*finding);
  }
  if (!run.placement) return;
  if (const std::optional<Finding> finding =
          JudgePlacement(run.window.syllables[at], *run.placement)) {
    run.report(*finding);
  }
}

// Judges what the phrase so far allows, and forgets what no judgement needs any more.
void JudgeReady(CheckRun& run) {
  std::vector<WindowSyllable>& syllables = run.window.syllables;
  while (run.window.unjudged + kLookAhead < syllables.size()) JudgeNext(run);
  if (run.window.unjudged > kTrimAt) {
    const std::size_t dropped = run.window.unjudged - kHistory;
    syllables.erase(syllables.begin(), syllables.begin() + static_cast<std::ptrdiff_t>(dropped));
    run.window.unjudged -= dropped;
  }
}

void EndPhrase(CheckRun& run) {
  while (run.window.unjudged < run.window.syllables.size()) JudgeNext(run);
  run.window.syllables.clear();
  run.window.unjudged = 0;
}

}  // namespace

void CheckText(std::string_view utf8, const EvidenceIndex& index, const OwnWords& own_words,
               const std::function<void(const Finding&)>& report,
               std::optional<TonePlacement> placement) {
  CheckRun run{index, own_words, report, placement, {}};
  ScannedLine scanned;
  bool open = false;
  ForEachLine(utf8, [&](std::string_view line, std::size_t) {
    ScanLine(line, scanned);
    for (std::size_t k = 0; k < scanned.syllables.size(); ++k) {
      ScannedSyllable& syllable = scanned.syllables[k];
      syllable.joined = syllable.joined && (k > 0 || open);
      if (!syllable.joined) EndPhrase(run);
      Text key = PlacementKey(syllable.folded);
      const SyllableCodes codes = CodesOf(index, key);
      const auto line_offset = static_cast<std::size_t>(line.data() - utf8.data());
      run.window.syllables.push_back(
          {std::move(syllable), line_offset, codes.dictionary, codes.text, std::move(key)});
      JudgeReady(run);
    }
    open = scanned.open_end;
    if (!open) EndPhrase(run);
  });
  EndPhrase(run);
}

}  // namespace vantole
