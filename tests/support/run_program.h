// Running a built program as a user would, through the shell, with its standard output and
// standard error kept apart.
#pragma once

#include <string>
#include <string_view>

namespace vantole {

struct ProgramRun {
  int exit_code;  // -1 when the program did not exit by itself
  std::string out;
  std::string err;
};

// Runs `command`, handed to the shell as it stands, with `input` on its standard input, in
// `directory` (the current folder when empty).
ProgramRun RunProgram(const std::string& command, std::string_view input = {},
                      const std::string& directory = {});

// Quotes a word for sh.
std::string ShellQuote(const std::string& word);

}  // namespace vantole
