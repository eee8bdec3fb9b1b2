#include "check/finding.h"

#include <nlohmann/json.hpp>

#include "check/utf8_validation.h"
#include "text/escaped.h"
#include "text/unicode.h"
#include "text/utf8.h"

namespace vantole {

namespace {

// `bytes` with each byte that starts no UTF-8 character as U+FFFD.
std::string LossyUtf8(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf8Step step = DecodeUtf8(bytes, i);
    AppendUtf8(out, step.character == kInvalidUtf8 ? char32_t{0xFFFD} : step.character);
    i += step.length;
  }
  return out;
}

constexpr const char* kKindNames[] = {"compound", "phrase", "only-twin", "twin-commoner"};

}  // namespace

EvidenceKind KindOf(const Finding& finding) {
  if (finding.evidence.empty()) {
    return finding.twin_commoner ? EvidenceKind::kTwinCommoner : EvidenceKind::kOnlyTwin;
  }
  // The judge lists the neighbours' compounds before the phrases.
  const Text& first = finding.evidence.front();
  return first.find(' ') == first.rfind(' ') ? EvidenceKind::kCompound : EvidenceKind::kPhrase;
}

bool IsStrong(const Finding& finding) {
  return !finding.evidence.empty();
}

std::string EvidenceText(const Finding& finding) {
  const std::string written = ToUtf8(finding.written);
  const std::string suggestion = ToUtf8(finding.suggestion);
  if (finding.evidence.empty()) {
    return finding.twin_commoner ? suggestion + " forms far more words"
                                 : suggestion + " is known, " + written + " is not";
  }
  std::string out;
  for (std::size_t i = 0; i < finding.evidence.size(); ++i) {
    if (i > 0) out += ", ";
    out += ToUtf8(finding.evidence[i]);
  }
  return out;
}

std::string FindingMessage(const Finding& finding) {
  return ToUtf8(finding.written) + " -> " + ToUtf8(finding.suggestion) + " (" +
         EvidenceText(finding) + ")";
}

std::string FormatFinding(std::string_view file, const LocatedFinding& located, ColumnUnit unit) {
  const SourcePoint& at = located.begin;
  const std::size_t column = unit == ColumnUnit::kBytes ? at.byte_column : at.column;
  return EscapedControls(file) + ':' + std::to_string(at.line) + ':' + std::to_string(column) +
         ": " + FindingMessage(located.finding) + '\n';
}

std::string FormatFindingJson(std::string_view file, const LocatedFinding& located) {
  const Finding& finding = located.finding;
  nlohmann::ordered_json json;
  const bool utf8_name = !FindInvalidUtf8(file);
  json["file"] = utf8_name ? std::string(file) : LossyUtf8(file);
  if (!utf8_name) json["file_hex"] = HexBytes(file);
  json["line"] = located.begin.line;
  json["column"] = located.begin.column;
  json["offset"] = located.begin.offset;
  json["end_column"] = located.end.column;
  json["end_offset"] = located.end.offset;
  json["byte_column"] = located.begin.byte_column;
  json["end_byte_column"] = located.end.byte_column;
  json["word"] = ToUtf8(finding.written);
  json["suggestion"] = ToUtf8(finding.suggestion);
  json["evidence_kind"] = kKindNames[static_cast<int>(KindOf(finding))];
  json["evidence"] = nlohmann::json::array();
  for (const Text& item : finding.evidence) json["evidence"].push_back(ToUtf8(item));
  json["reason"] = EvidenceText(finding);
  return json.dump() + '\n';
}

}  // namespace vantole
