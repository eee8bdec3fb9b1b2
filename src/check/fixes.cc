/*
 * Decides which findings may be written into a document, writes them, and shows the change as a
 * diff. ApplyFixes asks WhyNotApplied about each finding and sets the bytes of FixText between
 * stretches copied unchanged, so the findings' offsets must be those of the very document passed
 * in. UnifiedDiff knows nothing of findings: it compares two texts line by line, pairing lines by
 * their index.
 */
#include "check/fixes.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "text/escaped.h"
#include "text/mark_form.h"
#include "text/unicode.h"

namespace vantole {

namespace {

// Lines of unchanged text shown around each change.
constexpr std::size_t kContext = 3;

// The lines of `text`, each with its LF; patch reads lines so.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further LF, find gives npos and the minimum falls back to the last byte, so "a\nb"
    // gives "a\n" and "b". An empty text never gets here, where size() - 1 would wrap.
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

void AppendLine(std::string& out, char sign, std::string_view line) {
  out += sign;
  out.append(line);
  // The LF added here only ends the diff's own line; the marker after it tells patch that the
  // file's line has none.
  if (!line.ends_with('\n')) out += "\n\\ No newline at end of file\n";
}

}  // namespace

std::optional<NotApplied> WhyNotApplied(const LocatedFinding& located) {
  const Finding& finding = located.finding;
  if (finding.suggestion.empty()) return NotApplied::kNoSuggestion;
  // The order picks the reason given where several hold: a finding with several spellings is never
  // strong, so asked later it would be reported as weak evidence.
  if (!finding.other_suggestions.empty()) return NotApplied::kSeveralSpellings;
  if (std::holds_alternative<TonePlacementEvidence>(finding.evidence)) return NotApplied::kStyle;
  if (!IsStrong(finding)) return NotApplied::kWeakEvidence;
  if (!located.written_form) return NotApplied::kNotPlain;
  return std::nullopt;
}

const char* NotAppliedText(NotApplied why) {
  switch (why) {
    case NotApplied::kNoSuggestion:
      return "no suggestion";
    case NotApplied::kSeveralSpellings:
      return "several spellings";
    case NotApplied::kWeakEvidence:
      return "weak evidence";
    case NotApplied::kStyle:
      return "a matter of style";
    case NotApplied::kNotPlain:
      return "not written plainly";
  }
  return "";
}

std::string FixText(const LocatedFinding& located, TextView suggestion) {
  return InMarkForm(ToUtf8(suggestion), located.written_form.value_or(MarkForm::kComposed));
}

std::string ApplyFixes(std::string_view document, std::span<const LocatedFinding> findings) {
  std::string out;
  out.reserve(document.size());
  std::size_t copied = 0;
  for (const LocatedFinding& located : findings) {
    // Both offsets count in the original document, not in the output. A finding that begins before
    // the end of the last one written overlaps it and is passed over; the length below would
    // otherwise wrap.
    if (WhyNotApplied(located) || located.begin.offset.value < copied) continue;
    out.append(document.substr(copied, located.begin.offset.value - copied));
    out += FixText(located, located.finding.suggestion);
    copied = located.end.offset.value;
  }
  out.append(document.substr(copied));
  return out;
}

std::string UnifiedDiff(std::string_view name, std::string_view before, std::string_view after) {
  const std::vector<std::string_view> old_lines = SplitLines(before);
  const std::vector<std::string_view> new_lines = SplitLines(after);
  std::vector<std::size_t> changed;
  // An inserted or removed line would shift the pairs after it and make them count as changed,
  // hence the need for the same lines on both sides.
  for (std::size_t i = 0; i < old_lines.size() && i < new_lines.size(); ++i) {
    if (old_lines[i] != new_lines[i]) changed.push_back(i);
  }
  if (changed.empty()) return "";
  // A tab ends the name, with no time after it, so that patch keeps the spaces inside it.
  const std::string header = DiffQuotedName(name) + "\t\n";
  std::string out = "--- " + header + "+++ " + header;
  for (std::size_t k = 0; k < changed.size();) {
    // Near the top the context is cut short rather than letting the unsigned subtraction wrap: a
    // change at index 1 starts its hunk at 0.
    const std::size_t first = changed[k] > kContext ? changed[k] - kContext : 0;
    // For changes at indices 10 and 17 the contexts are 11 to 13 and 14 to 16, and 17 <= 10 + 7
    // joins them; one at 18 would start a new hunk.
    std::size_t last_change = k;
    // Changes whose contexts touch go in one hunk.
    while (last_change + 1 < changed.size() &&
           changed[last_change + 1] <= changed[last_change] + 2 * kContext + 1)
      ++last_change;
    const std::size_t end = std::min(changed[last_change] + kContext + 1, old_lines.size());
    // Hunks count lines from 1. A change at index 10 of a long text has first = 7 and end = 14, so
    // "8,7", the same for both sides as lines pair one to one.
    const std::string range = std::to_string(first + 1) + ',' + std::to_string(end - first);
    out += "@@ -" + range + " +" + range + " @@\n";
    for (std::size_t i = first; i < end; ++i) {
      if (old_lines[i] == new_lines[i]) {
        AppendLine(out, ' ', old_lines[i]);
      } else {
        AppendLine(out, '-', old_lines[i]);
        AppendLine(out, '+', new_lines[i]);
      }
    }
    k = last_change + 1;
  }
  return out;
}

}  // namespace vantole
