// A lookup's lines as vantole-lookup prints them: UTF-8 text, a line each.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "dict/dictionary.h"
#include "dict/result_lines.h"
#include "text/text.h"

namespace vantole {

// Appends each line in UTF-8, without its trailing blanks, ended by "\n".
void AppendLinesText(const ResultLines& lines, std::string& text);

// Lines of text without the empty ones at the start and at the end.
std::string WithoutEmptyEnds(std::string_view lines);

// The lookups of one dictionary as text, both placements of a tone taken as one word. Each
// form's part is kept for the form's next time: a form met again, as the twin of a word looked
// up before is, is not listed again.
class LookupText {
 public:
  explicit LookupText(Dictionary& dictionary) : dictionary_(dictionary) {}

  // The lookup's lines, each ended by "\n"; empty ones at the start and the end are left out.
  std::string Of(TextView word);

 private:
  const std::string& FormText(TextView form);

  Dictionary& dictionary_;
  std::unordered_map<Text, std::string> forms_;
};

}  // namespace vantole
