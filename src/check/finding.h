// One likely hỏi/ngã mistake, and its two printed forms.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace vantole {

struct Finding {
  std::size_t line;    // 1-based
  std::size_t column;  // 1-based, in characters
  Text written;        // the syllable as written
  Text suggestion;     // its twin, in the same case
  // The compounds or phrases, lower case, that the twin makes here; none when the finding rests
  // on the dictionary knowing only the twin.
  std::vector<Text> evidence;
  // With no evidence: whether both spellings are known and the twin forms far more words.
  bool twin_commoner = false;
};

// "FILE:LINE:COLUMN: mã -> mả (mồ mả)" and a line end; without evidence the parentheses say
// "(mả is known, mã is not)" or "(mả forms far more words)".
std::string FormatFinding(std::string_view file, const Finding& finding);

// The same fields as one JSON object on one line: file, line, column, word, suggestion and
// evidence (an array of strings).
std::string FormatFindingJson(std::string_view file, const Finding& finding);

}  // namespace vantole
