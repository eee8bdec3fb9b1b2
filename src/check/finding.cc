#include "check/finding.h"

#include <nlohmann/json.hpp>

#include "scan/utf8_validation.h"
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

// 4120 as "4,120".
std::string WithThousands(std::uint32_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

const char* EvidenceKindName(EvidenceKind kind) {
  switch (kind) {
    case EvidenceKind::kCompound:
      return "compound";
    case EvidenceKind::kPhrase:
      return "phrase";
    case EvidenceKind::kTextFrequency:
      return "frequency";
    case EvidenceKind::kTwinCommoner:
      return "twin-commoner";
    case EvidenceKind::kUnknown:
      return "unknown";
    case EvidenceKind::kTonePlacement:
      return "tone-placement";
  }
  return "";
}

bool IsStrong(const Finding& finding) {
  return finding.kind == EvidenceKind::kCompound || finding.kind == EvidenceKind::kPhrase;
}

std::string EvidenceText(const Finding& finding) {
  switch (finding.kind) {
    case EvidenceKind::kCompound:
    case EvidenceKind::kPhrase: {
      std::string out;
      for (std::size_t i = 0; i < finding.evidence.size(); ++i) {
        if (i > 0) out += ", ";
        out += ToUtf8(finding.evidence[i]);
      }
      return out;
    }
    case EvidenceKind::kTextFrequency:
      return ToUtf8(finding.counted_twin) + ' ' + WithThousands(finding.twin_count) +
             " times in the reference text, " + ToUtf8(finding.counted_written) + ' ' +
             WithThousands(finding.written_count);
    case EvidenceKind::kTwinCommoner:
      return ToUtf8(finding.suggestion) + " forms far more words";
    case EvidenceKind::kUnknown:
      return "not a known syllable";
    case EvidenceKind::kTonePlacement:
      return std::string("tone placement: ") + (finding.new_placement ? "new" : "old");
  }
  return "";
}

std::string FindingMessage(const Finding& finding) {
  if (finding.kind == EvidenceKind::kUnknown) {
    return ToUtf8(finding.written) + ": " + EvidenceText(finding);
  }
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
  json["suggestion"] = finding.kind == EvidenceKind::kUnknown
                           ? nlohmann::ordered_json(nullptr)
                           : nlohmann::ordered_json(ToUtf8(finding.suggestion));
  json["evidence_kind"] = EvidenceKindName(finding.kind);
  json["evidence"] = nlohmann::json::array();
  for (const Text& item : finding.evidence) json["evidence"].push_back(ToUtf8(item));
  if (finding.kind == EvidenceKind::kTextFrequency) {
    using Array = nlohmann::ordered_json;
    json["counts"] =
        Array::array({Array::array({ToUtf8(finding.counted_twin), finding.twin_count}),
                      Array::array({ToUtf8(finding.counted_written), finding.written_count})});
  }
  json["reason"] = EvidenceText(finding);
  return json.dump() + '\n';
}

}  // namespace vantole
