// One likely hỏi/ngã mistake, where it stands in its document, and its printed forms.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check/document/source_lines.h"
#include "text/text.h"

namespace vantole {

struct Finding {
  Text written;     // the syllable as written
  Text suggestion;  // its twin, in the same case
  // The compounds or phrases, lower case, that the twin makes here; none when the finding rests
  // on the dictionary knowing only the twin.
  std::vector<Text> evidence;
  // With no evidence: whether both spellings are known and the twin forms far more words.
  bool twin_commoner = false;
  // Offsets in the checked text of the syllable's first byte and past its last.
  std::size_t offset = 0;
  std::size_t end_offset = 0;
};

// What a finding rests on.
enum class EvidenceKind {
  kCompound,      // the twin makes a two-syllable word with a neighbour
  kPhrase,        // the twin ends a longer word with the syllables before it
  kOnlyTwin,      // the dictionary knows the twin and not the written form
  kTwinCommoner,  // the twin is part of far more words
};
EvidenceKind KindOf(const Finding& finding);

// Whether the evidence is strong enough to change the text without asking: a word of the
// dictionary around the syllable, not the counts of the spellings alone.
bool IsStrong(const Finding& finding);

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

// "mồ mả, mả táng", or "Mả is known, Mã is not", or "Mả forms far more words".
std::string EvidenceText(const Finding& finding);

// "Mã -> Mả (mồ mả)": what the finding says, wherever it is shown.
std::string FindingMessage(const Finding& finding);

// "FILE:LINE:COLUMN: Mã -> Mả (mồ mả)" and a line end, the column in `unit`s. Control
// characters, backslashes and bytes that are no UTF-8 in the file name are written as escapes
// (\n, \t, \r, \\, \xHH), so that a name cannot disturb the terminal or the line.
std::string FormatFinding(std::string_view file, const LocatedFinding& located, ColumnUnit unit);

// The same as one JSON object on one line: file (and file_hex, the name's bytes in hexadecimal,
// when it is not UTF-8), line, column, offset, end_column, end_offset (columns in characters,
// offsets in bytes from the file's start), byte_column, end_byte_column, word, suggestion,
// evidence_kind (compound, phrase, only-twin, twin-commoner), evidence (the compounds and
// phrases) and reason (the text in the parentheses of the line form).
std::string FormatFindingJson(std::string_view file, const LocatedFinding& located);

}  // namespace vantole
