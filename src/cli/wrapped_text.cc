/*
 * Breaks text greedily into lines, measuring words in characters rather than bytes, and applies
 * this to one paragraph after another.
 */
#include "cli/wrapped_text.h"

#include <algorithm>

namespace vantole {

std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  // UTF-8 continuation bytes (10xxxxxx) are not counted: "hỏi" is 5 bytes but 3 columns.
  for (const char byte : text) columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return columns;
}

std::string Wrapped(std::string_view text, std::size_t start, std::size_t indent,
                    std::size_t width) {
  std::string lines;
  std::size_t column = start;
  bool line_has_words = false;
  std::size_t at = 0;
  while (true) {
    at = text.find_first_not_of(" \n", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end;
    const std::size_t columns = Columns(word);
    // The 1 is the blank before the word: at column 75 of 80, 4 columns fit and 5 do not. The
    // first word skips the test, so an overlong one cannot loop or leave an empty line.
    if (line_has_words && column + 1 + columns > width) {
      lines += '\n';
      lines.append(indent, ' ');
      column = indent;
      line_has_words = false;
    }
    if (line_has_words) {
      lines += ' ';
      ++column;
    }
    lines += word;
    column += columns;
    line_has_words = true;
  }
  return lines;
}

std::string WrappedParagraphs(std::string_view text, std::size_t width) {
  std::string wrapped;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find("\n\n"), text.size());
    if (!wrapped.empty()) wrapped += '\n';
    wrapped += Wrapped(text.substr(0, end), 0, 0, width) + '\n';
    // The last paragraph has no separator to skip, and removing more than is left would be
    // undefined.
    text.remove_prefix(std::min(end + 2, text.size()));
  }
  return wrapped;
}

}  // namespace vantole
