#include "report/diagnostic.h"

#include <nlohmann/json.hpp>

#include "text/unicode.h"

namespace vantole {

namespace {

using nlohmann::json;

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
  if (!located.replaceable || located.finding.suggestion.empty()) return fixes;
  const std::string suggestion = ToUtf8(located.finding.suggestion);
  json edit = {{"range", LspRange(located)}, {"newText", suggestion}};
  fixes.push_back({{"title", "Write " + suggestion},
                   {"kind", "quickfix"},
                   {"isPreferred", IsStrong(located.finding)},
                   {"diagnostics", {Diagnostic(located)}},
                   {"edit", {{"changes", {{uri, {edit}}}}}}});
  return fixes;
}

}  // namespace vantole
