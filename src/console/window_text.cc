/*
 * Turns the screen's transcript into UTF-8 lines: each row is cut to the window's columns and
 * loses its trailing blanks, then empty lines at both ends are dropped while those in between
 * stay.
 */
#include "console/window_text.h"

#include "text/unicode.h"

namespace vantole {

namespace {

std::string LineOf(const ScreenRow& row, int left, int right) {
  Text text;
  for (int column = left; column <= right; ++column)
    text += static_cast<char>(row[column - 1].code);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return ToUtf8(text);
}

}  // namespace

std::vector<std::string> WindowLines(const Screen& screen) {
  const Window& window = screen.window();
  std::vector<std::string> lines;
  for (const ScreenRow& row : screen.WindowTranscript()) {
    lines.push_back(LineOf(row, window.left, window.right));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // If no line had text, the list is already empty here, so the erase takes nothing.
  std::size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
  return lines;
}

}  // namespace vantole
