#include "report/json_printer.h"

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

}  // namespace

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
