// The lookup that Enter starts, as the window shows it: for the query loop, vantole-lookup and
// the tests alike.
#pragma once

#include <string>
#include <vector>

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// What Enter does: from window row 4 on, the word's entries and compounds, then its twin's, or
// the message with a beep for a word without a hỏi or ngã vowel. Leaves the cursor on a fresh
// line.
void ShowLookup(Dictionary& dictionary, TextView word);

// The lookup on a quiet machine of its own, in the window that start-up sets: what it leaves in
// the window, as UTF-8 lines without their trailing blanks.
std::vector<std::string> LookupLines(Dictionary& dictionary, TextView word);

}  // namespace vantole
