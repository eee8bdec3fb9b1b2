/*
 * Builds a finding as an ordered JSON object, whose fields print in the order in which they are
 * first set. FindingJson sets the fields common to all findings, then visits the evidence so that
 * the AddFields overload for its kind fills in the rest. Both format functions start from that
 * object and dump it as a line; the one for findings not applied first adds two fields at the end.
 */
#include "report/json_printer.h"

#include <concepts>
#include <nlohmann/json.hpp>
#include <variant>

#include "scan/utf8_validation.h"
#include "text/escaped.h"
#include "text/unicode.h"
#include "text/utf8.h"

namespace vantole {

namespace {

using Json = nlohmann::ordered_json;

// `bytes` with each byte that starts no UTF-8 character as U+FFFD.
std::string LossyUtf8(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    // The loop ends only because a step has a length of at least 1, for an invalid byte too.
    const Utf8Step step = DecodeUtf8(bytes, i);
    AppendUtf8(out, step.character == kInvalidUtf8 ? char32_t{0xFFFD} : step.character);
    i += step.length;
  }
  return out;
}

// Each kind's own fields: a new kind of evidence needs an overload, or the visit below does not
// compile.

void AddFields(Json& json, const ShownWords& shown) {
  for (const Text& word : shown.words) json["evidence"].push_back(ToUtf8(word));
}

void AddFields(Json& json, const CountedForms& counted) {
  // The arrays are spelled out because nlohmann reads a braced list of pairs that start with
  // strings as an object: {{"mả", 40}, {"mã", 3}} would become {"mả": 40, "mã": 3}.
  json["counts"] = Json::array({Json::array({ToUtf8(counted.twin), counted.twin_count}),
                                Json::array({ToUtf8(counted.written), counted.written_count})});
}

void AddFields(Json& json, const TopicEvidence& topic) {
  // The cast selects the CountedForms overload; without it this function would call itself without
  // end.
  AddFields(json, static_cast<const CountedForms&>(topic));
  // Set before the loop, so that a finding with no nearby syllables prints [] rather than lacking
  // the field.
  json["nearby"] = Json::array();
  for (const Text& syllable : topic.nearby) json["nearby"].push_back(ToUtf8(syllable));
}

// The kinds that JSON shows by their name and text alone.
template <class Kind>
requires std::same_as<Kind, TwinCommonerEvidence> || std::same_as<Kind, ToneChoiceEvidence> ||
    std::same_as<Kind, UnknownEvidence> || std::same_as<Kind, TonePlacementEvidence>
void AddFields(Json&, const Kind&) {}

}  // namespace

Json FindingJson(std::string_view file, const LocatedFinding& located) {
  const Finding& finding = located.finding;
  Json json;
  // dump() throws on a string that is not UTF-8, so such a name is replaced by a lossy copy.
  // Different names can give the same copy, and file_hex still tells them apart.
  const bool utf8_name = !FindInvalidUtf8(file);
  json["file"] = utf8_name ? std::string(file) : LossyUtf8(file);
  if (!utf8_name) json["file_hex"] = HexBytes(file);
  json["line"] = located.begin.line.value;
  json["column"] = located.begin.column.value;
  json["offset"] = located.begin.offset.value;
  json["end_column"] = located.end.column.value;
  json["end_offset"] = located.end.offset.value;
  json["byte_column"] = located.begin.byte_column.value;
  json["end_byte_column"] = located.end.byte_column.value;
  json["word"] = ToUtf8(finding.written);
  json["suggestion"] =
      finding.suggestion.empty() ? Json(nullptr) : Json(ToUtf8(finding.suggestion));
  json["suggestions"] = Json::array();
  if (!finding.suggestion.empty()) json["suggestions"].push_back(ToUtf8(finding.suggestion));
  for (const Text& other : finding.other_suggestions) json["suggestions"].push_back(ToUtf8(other));
  json["evidence_kind"] = EvidenceKindName(finding.evidence);
  // Must come before the visit, which appends to this array; set afterwards, it would wipe the
  // words.
  json["evidence"] = Json::array();  // the words shown, empty for the kinds that show none
  std::visit([&](const auto& kind) { AddFields(json, kind); }, finding.evidence);
  json["reason"] = EvidenceText(finding);
  return json;
}

std::string FormatFindingJson(std::string_view file, const LocatedFinding& located) {
  // dump() without an indent puts no line breaks between fields and escapes those inside strings,
  // so the line end added here is the only one.
  return FindingJson(file, located).dump() + '\n';
}

std::string FormatNotAppliedJson(std::string_view file, const LocatedFinding& located,
                                 NotApplied why) {
  Json json = FindingJson(file, located);
  json["applied"] = false;
  json["not_applied_because"] = NotAppliedText(why);
  return json.dump() + '\n';
}

}  // namespace vantole
