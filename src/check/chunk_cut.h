// Where a buffer of text may be cut into chunks, looked for from its end. A CR as the last byte
// may be the first half of a CR LF, so it ends no line yet.
#pragma once

#include <cstddef>
#include <string_view>

namespace vantole {

// A blank that a chunk may be cut after inside a line: a space or a tab.
inline bool IsCutBlank(char c) {
  return c == ' ' || c == '\t';
}

// Past the last place in the last `reach` bytes of `text` after which no phrase goes on, so
// that checking may start afresh there: a blank or line end after a token whose last byte
// EndsPhrase, or the end of an empty line; 0 when there is none. Looked for byte by byte, hence
// the reach: prose has one within a sentence or two.
std::size_t AfterLastPhraseEnd(std::string_view text, std::size_t reach);

// Past the last line end of `text`, or 0.
std::size_t AfterLastLineEnd(std::string_view text);

// Past the last blank (space or tab) of `text`, or 0.
std::size_t AfterLastBlank(std::string_view text);

// The end of `text` moved back to a character's start, when the last bytes are a character cut.
std::size_t CharacterBoundary(std::string_view text);

}  // namespace vantole
