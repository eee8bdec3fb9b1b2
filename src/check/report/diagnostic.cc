/*
 * Builds the protocol's JSON for a finding. One range serves both the diagnostic and the edits, so
 * a fix replaces just the span that is marked. Each quick fix carries the whole diagnostic again,
 * which lets the client tie the action to the warning it resolves.
 */
#include "report/diagnostic.h"

#include <nlohmann/json.hpp>

#include "check/fixes.h"
#include "text/unicode.h"

namespace vantole {

namespace {

using nlohmann::json;

// DiagnosticSeverity.Warning in the protocol, where 1 is an error.
constexpr int kWarning = 2;

json Position(const SourcePoint& point) {
  return {{"line", point.line.Index()}, {"character", point.utf16_column.Index()}};
}

}  // namespace

json LspRange(const LocatedFinding& located) {
  return {{"start", Position(located.begin)}, {"end", Position(located.end)}};
}

json Diagnostic(const LocatedFinding& located) {
  return {{"range", LspRange(located)},
          {"severity", kWarning},
          {"source", "vantole"},
          {"code", EvidenceKindName(located.finding.evidence)},
          {"message", FindingMessage(located.finding)}};
}

json QuickFixes(const std::string& uri, const LocatedFinding& located) {
  json fixes = json::array();
  const Finding& finding = located.finding;
  if (!located.written_form || finding.suggestion.empty()) return fixes;
  const bool listed = !finding.other_suggestions.empty();
  // Appends one action, so the order of the calls is the order of the list that the client gets.
  const auto offer = [&](TextView spelling, std::string title, bool preferred) {
    json edit = {{"range", LspRange(located)}, {"newText", FixText(located, spelling)}};
    fixes.push_back({{"title", std::move(title)},
                     {"kind", "quickfix"},
                     {"isPreferred", preferred},
                     {"diagnostics", {Diagnostic(located)}},
                     {"edit", {{"changes", {{uri, {edit}}}}}}});
  };
  const std::string best = "Write " + ToUtf8(finding.suggestion);
  // Only this call can mark an action as preferred; the other spellings pass false, so an editor's
  // automatic fix does not choose a less likely one.
  offer(finding.suggestion, listed ? best + " (likeliest)" : best, IsStrong(finding));
  for (const Text& other : finding.other_suggestions) {
    offer(other, "Write " + ToUtf8(other) + " (less likely)", false);
  }
  return fixes;
}

}  // namespace vantole
