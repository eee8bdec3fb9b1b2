// The lookup that Enter starts, as the window shows it: for the query loop, vantole-lookup and
// the tests alike.
#pragma once

#include <string>
#include <vector>

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// The spellings whose entries the lookup of `form` lists: the form itself and, with
// `both_placements`, the other placement of its tone where the two rules place it apart (hỏa,
// hoả).
std::vector<Text> LookedUpSpellings(TextView form, bool both_placements);

// What Enter does: from window row 4 on, the word's entries and compounds, then its twin's, or
// the message with a beep for a word without a hỏi or ngã vowel. Leaves the cursor on a fresh
// line. With `both_placements`, both placements of a form's tone are listed together.
void ShowLookup(Dictionary& dictionary, TextView word, bool both_placements = false);

// The lookup on a quiet machine of its own, in the window that start-up sets: what it leaves in
// the window, as UTF-8 lines without their trailing blanks.
std::vector<std::string> LookupLines(Dictionary& dictionary, TextView word,
                                     bool both_placements = false);

}  // namespace vantole
