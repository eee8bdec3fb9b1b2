#include "check/finding.h"

#include <concepts>
#include <nlohmann/json.hpp>
#include <variant>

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

using Json = nlohmann::ordered_json;

// Each kind's text and its fields in JSON: a new kind of evidence needs an overload of both, or
// the visits below do not compile.

std::string Reason(const ShownWords& shown, const Finding&) {
  std::string out;
  for (std::size_t i = 0; i < shown.words.size(); ++i) {
    if (i > 0) out += ", ";
    out += ToUtf8(shown.words[i]);
  }
  return out;
}

std::string Reason(const FrequencyEvidence& counted, const Finding&) {
  return ToUtf8(counted.twin) + ' ' + WithThousands(counted.twin_count) +
         " times in the reference text, " + ToUtf8(counted.written) + ' ' +
         WithThousands(counted.written_count);
}

std::string Reason(const TwinCommonerEvidence&, const Finding& finding) {
  return ToUtf8(finding.suggestion) + " forms far more words";
}

std::string Reason(const UnwrittenFormEvidence& unwritten, const Finding&) {
  if (unwritten.twin_count == 0) {
    return ToUtf8(unwritten.twin) + " is a known syllable, " + ToUtf8(unwritten.written) +
           " is not";
  }
  return ToUtf8(unwritten.twin) + ' ' + WithThousands(unwritten.twin_count) +
         " times in the reference text, " + ToUtf8(unwritten.written) + ' ' +
         (unwritten.written_count == 0 ? "never" : WithThousands(unwritten.written_count));
}

std::string Reason(const ToneChoiceEvidence&, const Finding& finding) {
  std::string out = "or";
  for (std::size_t i = 0; i < finding.other_suggestions.size(); ++i) {
    out += (i > 0 ? ", " : " ") + ToUtf8(finding.other_suggestions[i]);
  }
  return out;
}

std::string Reason(const UnknownEvidence&, const Finding&) {
  return "not a known syllable";
}

std::string Reason(const TonePlacementEvidence& placed, const Finding&) {
  return std::string("tone placement: ") +
         (placed.placement == TonePlacement::kNew ? "new" : "old");
}

void AddFields(Json& json, const ShownWords& shown) {
  for (const Text& word : shown.words) json["evidence"].push_back(ToUtf8(word));
}

void AddFields(Json& json, const CountedForms& counted) {
  json["counts"] = Json::array({Json::array({ToUtf8(counted.twin), counted.twin_count}),
                                Json::array({ToUtf8(counted.written), counted.written_count})});
}

// The kinds that JSON shows by their name and text alone.
template <class Kind>
requires std::same_as<Kind, TwinCommonerEvidence> || std::same_as<Kind, ToneChoiceEvidence> ||
    std::same_as<Kind, UnknownEvidence> || std::same_as<Kind, TonePlacementEvidence>
void AddFields(Json&, const Kind&) {}

}  // namespace

std::string EvidenceText(const Finding& finding) {
  return std::visit([&](const auto& kind) { return Reason(kind, finding); }, finding.evidence);
}

std::string FindingMessage(const Finding& finding) {
  if (finding.suggestion.empty()) return ToUtf8(finding.written) + ": " + EvidenceText(finding);
  const char* const doubt = finding.other_suggestions.empty() ? "" : "?";
  return ToUtf8(finding.written) + " -> " + ToUtf8(finding.suggestion) + doubt + " (" +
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
  Json json;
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
  json["suggestion"] =
      finding.suggestion.empty() ? Json(nullptr) : Json(ToUtf8(finding.suggestion));
  json["evidence_kind"] = EvidenceKindName(finding.evidence);
  json["evidence"] = Json::array();  // the words shown, empty for the kinds that show none
  std::visit([&](const auto& kind) { AddFields(json, kind); }, finding.evidence);
  json["reason"] = EvidenceText(finding);
  return json.dump() + '\n';
}

}  // namespace vantole
