// A lookup's lines as vantole-lookup prints them: UTF-8 text, a line each.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// The lookups of one dictionary as text, both placements of a tone taken as one word, each line
// in UTF-8 without its trailing blanks and ended by "\n", written as the lines are left. Each
// form's part is kept for the form's next time: a form met again, as the twin of a word looked
// up before is, is not listed again.
class LookupText {
 public:
  explicit LookupText(const Dictionary& dictionary) : dictionary_(dictionary) {}

  // Appends the lines of the lookup of `word`, the empty ones at the start and the end left out.
  void Append(TextView word, std::string& text);

 private:
  struct Part {
    std::size_t begin;
    std::size_t size;
  };

  // Appends the form's part: a line end, then its entries or the message that it has none.
  void AppendForm(TextView form, std::string& text);

  const Dictionary& dictionary_;
  std::unordered_map<Text, Part> forms_;
  std::string parts_;  // each form's part once, one after another
};

}  // namespace vantole
