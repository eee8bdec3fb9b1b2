// Prose laid out in lines of a terminal's width, as --help prints it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantole {

// The columns that UTF-8 `text` takes: one a character.
std::size_t Columns(std::string_view text);

// `text` broken at blanks into lines of at most `width` columns; its first line goes on at column
// `start` of a line the caller has begun, each further line starts with `indent` blanks. Line ends
// in `text` are blanks too; a word wider than the room stands alone on its line. No final line end.
std::string Wrapped(std::string_view text, std::size_t start, std::size_t indent,
                    std::size_t width);

// Each paragraph of `text` (they are parted by an empty line) wrapped from column 0, and a line
// end after it; an empty line between two paragraphs.
std::string WrappedParagraphs(std::string_view text, std::size_t width);

}  // namespace vantole
