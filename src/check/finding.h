// One likely hỏi/ngã mistake, where it stands in its document, and what it says.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/document/source_lines.h"
#include "check/evidence.h"
#include "text/mark_form.h"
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
  // The form in which the document writes the syllable's marks where it holds the syllable as
  // `written`, unbroken by markup, so that the suggestion written over it in that form changes
  // nothing else; nullopt where it does not.
  std::optional<MarkForm> written_form;
};

// "mồ mả, mả táng", "tôi đã 4,120 times in the reference text, tôi đả 3", "Mả forms far more
// words", "của 9,770 times in the reference text, cũa never", "or nhiễu", "tone placement: new"
// or "not a known syllable".
std::string EvidenceText(const Finding& finding);

// What a message puts around the written word and around the suggestion, such as a terminal's
// colours; nothing by default.
struct WordMarks {
  std::string_view written_before;
  std::string_view suggestion_before;
  std::string_view after;  // after each
};

// "Mã -> Mả (mồ mả)", "nhiểu -> nhiều? (or nhiễu)" where it lists several, or "bẫn: not a known
// syllable": what the finding says, wherever it is shown.
std::string FindingMessage(const Finding& finding, const WordMarks& marks = {});

}  // namespace vantole
