// The lines a lookup writes: the console's rules for a line of 80 characters.
#include "dict/console_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/result_lines.h"
#include "text/control_codes.h"

namespace vantole {
namespace {

// Copies the lines into strings, so that they compare directly with a case's list and a failure
// prints both.
std::vector<std::string> Lines(const ResultLines& lines) {
  std::vector<std::string> all;
  for (std::size_t i = 0; i < lines.size(); ++i) all.emplace_back(lines[i]);
  return all;
}

// The cases go in one character at a time. In "abc\b\bX" the two backspaces move from column 3 to
// column 1, counted from 0, so X replaces the b and the c stays.
TEST(ConsoleLine, WritesAsTheConsoleDoes) {
  const std::string full(80, 'x');
  const struct {
    const char* name;
    std::string written;  // "|" stands for EndLine
    // Holds only lines already left, by a line end, a wrap or a line feed: "ab|cd" gives just
    // "ab".
    std::vector<std::string> lines;
  } cases[] = {
      {"lines are left by their ends", "ab||cd|", {"ab", "", "cd"}},
      {"the line under way is not yet left", "ab|cd", {"ab"}},
      {"a full line wraps at once, and a line end after it leaves an empty line",
       full + "|",
       {full, ""}},
      {"the 81st character goes on the next line", full + "yz|", {full, "yz"}},
      {"a backspace moves back without erasing", "abc\b\bX|", {"aXc"}},
      // A gloss whose last blank takes the 80th column: the ")" cannot go back over it.
      {"a backspace stops at the first character",
       std::string(79, 'x') + " \b)|",
       {std::string(79, 'x') + " ", ")"}},
      {"a carriage return goes back to the first character", "abc\rX|", {"Xbc"}},
      {"a line feed keeps the column", "ab|cd\ne|", {"ab", "cd", "  e"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // New for each case, so that no line or column carries over from the one before.
    ResultLines lines;
    ConsoleLine writer(lines);
    for (const char code : c.written) {
      if (code == '|') {
        writer.EndLine();
      } else {
        writer.Write(static_cast<Code>(code));
      }
    }
    EXPECT_EQ(Lines(lines), c.lines);
    // No case writes a bell, so any count here means that another code was taken for one.
    EXPECT_EQ(writer.bells(), 0);
  }
}

TEST(ConsoleLine, CountsBellsAndDrawsNothingForThem) {
  ResultLines lines;
  ConsoleLine writer(lines);
  // The second bell follows the last letter: it must count without adding a blank to "ab".
  writer.Write(Text{'a', static_cast<char>(kBell), 'b', static_cast<char>(kBell)});
  writer.EndLine();
  EXPECT_EQ(Lines(lines), std::vector<std::string>{"ab"});
  EXPECT_EQ(writer.bells(), 2);
}

}  // namespace
}  // namespace vantole
