// The text of an HTML document, as a reader reads it.
#pragma once

#include <cstddef>
#include <string_view>

#include "check/document/checkable_text.h"

namespace vantole {

// Tags, attributes, comments, declarations and the contents of script, style, pre, code,
// textarea and the like are left out; character references are decoded; inline elements (b, i,
// em, a, span, ...) join the text around them, every other tag ends the phrase. Broken markup
// is read as far as it goes: a tag or comment left open runs to the end. The document starts
// at `begin` (past a byte order mark).
CheckableText ReadHtml(std::string_view document, std::size_t begin);

}  // namespace vantole
