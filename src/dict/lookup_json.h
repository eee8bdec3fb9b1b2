// A lookup as vantole-lookup --json prints it.
#pragma once

#include <string>

#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// Appends one JSON object on one line, without a line end: word, twin (null for a word without
// hỏi or ngã) and spellings, which holds under each spelling of the word and of its twin, both
// placements of a tone, the lists compounds, phrases and glosses. Written straight from the
// entries, in the order and the escapes of a JSON library's compact form.
void AppendLookupJson(const Dictionary& dictionary, TextView word, std::string& json);

}  // namespace vantole
