// One likely hỏi/ngã mistake, where it stands in its document, and its printed forms.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check/document/source_lines.h"
#include "check/evidence.h"
#include "text/text.h"

namespace vantole {

struct Finding {
  Text written;     // the syllable as written
  Text suggestion;  // in the same case; empty where there is none to offer
  Evidence evidence;
  // Where the finding lists several spellings, none a clear fix, the others after `suggestion`,
  // likeliest first, in the same case.
  std::vector<Text> other_suggestions;
  // Offsets in the checked text of the syllable's first byte and past its last.
  std::size_t offset = 0;
  std::size_t end_offset = 0;
};

// Whether the evidence is strong enough to change the text without asking: never for a finding
// that lists several spellings.
inline bool IsStrong(const Finding& finding) {
  return IsStrong(finding.evidence) && finding.other_suggestions.empty();
}

// A finding placed in its document.
struct LocatedFinding {
  Finding finding;
  SourcePoint begin;
  SourcePoint end;  // just past the syllable
  // Whether the syllable stands in the document as the bytes of `written`, unbroken by markup,
  // so that writing the suggestion over them changes nothing else.
  bool replaceable = false;
};

enum class ColumnUnit { kChars, kBytes };

// "mồ mả, mả táng", "tôi đã 4,120 times in the reference text, tôi đả 3", "Mả forms far more
// words", "của 9,770 times in the reference text, cũa never", "or nhiễu", "tone placement: new"
// or "not a known syllable".
std::string EvidenceText(const Finding& finding);

// "Mã -> Mả (mồ mả)", "nhiểu -> nhiều? (or nhiễu)" where it lists several, or "bẫn: not a known
// syllable": what the finding says, wherever it is shown.
std::string FindingMessage(const Finding& finding);

// "FILE:LINE:COLUMN: Mã -> Mả (mồ mả)" and a line end, the column in `unit`s. Control
// characters, backslashes and bytes that are no UTF-8 in the file name are written as escapes
// (\n, \t, \r, \\, \xHH), so that a name cannot disturb the terminal or the line.
std::string FormatFinding(std::string_view file, const LocatedFinding& located, ColumnUnit unit);

// The same as one JSON object on one line: file (and file_hex, the name's bytes in hexadecimal,
// when it is not UTF-8), line, column, offset, end_column, end_offset (columns in characters,
// offsets in bytes from the file's start), byte_column, end_byte_column, word, suggestion (null
// where there is none, as for an unknown syllable), evidence_kind (EvidenceKindName), evidence (the
// compounds and phrases), for "frequency" and "unwritten-form" counts: [[twin, count], [written,
// count]], and reason
// (the text in the parentheses of the line form).
std::string FormatFindingJson(std::string_view file, const LocatedFinding& located);

}  // namespace vantole
