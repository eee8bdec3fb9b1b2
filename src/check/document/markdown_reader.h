// The text of a Markdown document, as a reader reads it.
#pragma once

#include <cstddef>
#include <string_view>

#include "check/document/checkable_text.h"

namespace vantole {

// Code spans, fenced and indented code blocks, link and image targets, and HTML (blocks and
// inline) are left out; character references are decoded; emphasis, links and the like join
// the text around them, every block ends the phrase, and so does a code span. The document
// starts at `begin` (past a byte order mark).
CheckableText ReadMarkdown(std::string_view document, std::size_t begin);

}  // namespace vantole
