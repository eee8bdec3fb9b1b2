// Ending the program: EndProgram with an exit code, and the run-time error report. Both unwind to
// the program entry, so that every resource, the terminal above all, is released on the way.
#pragma once

#include <string>

namespace vantole {

struct ProgramEnd {
  int exit_code;
  // UTF-8 line to show once the terminal is restored: the run-time error report, or the message
  // of a refusal; empty for a plain EndProgram.
  std::string report;
};

namespace error_number {
inline constexpr int kRead = 100;          // a read past the end of the data file, or a read error
inline constexpr int kClose = 103;         // the data file could not be closed
inline constexpr int kConsoleWrite = 160;  // the console could not be written
inline constexpr int kOutOfMemory = 203;   // memory could not be had
}  // namespace error_number

[[noreturn]] void EndProgram(int exit_code);
// Ends with `report` shown after the terminal is restored (the refusals at start-up).
[[noreturn]] void EndProgram(int exit_code, std::string report);
// Ends with the error number as the exit code and a line that names it.
[[noreturn]] void RunTimeError(int number);

}  // namespace vantole
