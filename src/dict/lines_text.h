// A lookup's lines as vantole-lookup prints them: UTF-8 text, a line each.
#pragma once

#include <string>

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// Appends the lines of the lookup of `word`, both placements of a tone taken as one word: each in
// UTF-8 without its trailing blanks, ended by "\n", the empty ones at the start and at the end
// left out. Written as the lines are left, with nothing kept of them.
void AppendLookupText(const Dictionary& dictionary, TextView word, std::string& text);

}  // namespace vantole
