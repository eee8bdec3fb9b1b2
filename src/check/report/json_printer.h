// A finding printed as one JSON object on one line.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "check/finding.h"
#include "check/fixes.h"
#include "report/printer.h"

namespace vantole {

// A finding as one JSON object on one line: file (and file_hex, the name's bytes in hexadecimal,
// when it is not UTF-8), line, column, offset, end_column, end_offset (columns in characters,
// offsets in bytes from the file's start), byte_column, end_byte_column, word, suggestion (null
// where there is none, as for an unknown syllable), suggestions (every spelling offered, the
// likeliest first, so that suggestion is the first; empty where there is none), evidence_kind
// (EvidenceKindName), evidence (the compounds and phrases), for "frequency", "topic" and
// "unwritten-form" counts: [[twin, count], [written, count]], for "topic" nearby (the syllables of
// the phrase that speak for the suggestion), and reason (the text in the parentheses of the line
// form).
std::string FormatFindingJson(std::string_view file, const LocatedFinding& located);
// The object that FormatFindingJson prints, for a caller that adds fields of its own.
nlohmann::ordered_json FindingJson(std::string_view file, const LocatedFinding& located);
// The same for a finding that a fix left as it was, and then applied (false) and
// not_applied_because (NotAppliedText).
std::string FormatNotAppliedJson(std::string_view file, const LocatedFinding& located,
                                 NotApplied why);

class JsonPrinter final : public Printer {
 public:
  void Print(std::string& out, std::string_view file,
             const LocatedFinding& located) const override {
    out += FormatFindingJson(file, located);
  }
  void PrintNotApplied(std::string& out, std::string_view file, const LocatedFinding& located,
                       NotApplied why) const override {
    out += FormatNotAppliedJson(file, located, why);
  }
};

}  // namespace vantole
