// The lookup that Enter starts, drawn in the window: for the query loop and the tests alike.
#pragma once

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// What Enter does: from window row 4 on, the word's entries and compounds, then its twin's, or
// the message with a beep for a word without a hỏi or ngã vowel. Leaves the cursor on a fresh
// line. With `both_placements`, both placements of a form's tone are listed together.
void ShowLookup(const Dictionary& dictionary, TextView word, bool both_placements = false);

}  // namespace vantole
