// The table of hostile cases: what each runs through a real program, and what must come of it.
#pragma once

#include <string>
#include <vector>

namespace vantole {

struct HostileCase {
  std::string name;    // what the case shows
  int line = 0;        // where it starts in the table
  std::string setup;   // shell command run first in the case's folder
  std::string run;     // program name, then its arguments as the shell splits them
  std::string input;   // standard input, or the keys typed on a terminal
  int memory_kib = 0;  // a limit on the run's data (its heap), 0 for none
  bool on_terminal = false;
  std::string ready;  // on a terminal: what the screen shows once keys may come; empty: no wait
  std::vector<std::string> screens;  // each shown on the terminal after the keys
  std::string signal;                // sent to the program on a terminal once the screens show
  int exit_code = -1;
  std::vector<std::string> messages;  // each a part of standard error
  std::vector<std::string> output;    // each a part of standard output
  std::string after;                  // shell command that must succeed afterwards
  std::string fault;                  // what is wrong with the case as written, if anything
};

// The cases of the table's text: one a paragraph of "key: value" lines, '#' lines are comments.
std::vector<HostileCase> ParseHostileCases(const std::string& text);

// A case's run: NAME=value words for the environment, the program's name, its arguments.
struct RunLine {
  std::string assignments;
  std::string program;
  std::string arguments;  // each after a blank
};

RunLine SplitRun(const std::string& run);

// `value` with each "{name}" replaced by what `names` gives for it; other braces stay.
std::string Expand(std::string value,
                   const std::vector<std::pair<std::string, std::string>>& names);

}  // namespace vantole
