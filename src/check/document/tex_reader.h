// The text of a TeX or LaTeX document, as a reader reads it.
#pragma once

#include <cstddef>
#include <string_view>

#include "check/document/checkable_text.h"

namespace vantole {

// Commands, their option brackets, the arguments of commands that take names rather than
// text (\label, \cite, \usepackage, ...), comments, math and verbatim text are left out;
// accents (\~a, \h{o}, \d{\^a}, ...) and the letters of the vietnam package (\ohorn, \dj) are
// decoded; braces and the formatting commands (\textbf, \emph, ...) join the text around them,
// every other command ends the phrase. Broken markup is read as far as it goes. The document
// starts at `begin` (past a byte order mark).
CheckableText ReadTex(std::string_view document, std::size_t begin);

}  // namespace vantole
