/*
 * Each ending throws a ProgramEnd, which is no std::exception, so handlers for that type let it
 * through.
 */
#include "console/program_end.h"

#include <utility>

namespace vantole {

void EndProgram(int exit_code) {
  throw ProgramEnd{exit_code, {}};
}

void EndProgram(int exit_code, std::string report) {
  throw ProgramEnd{exit_code, std::move(report)};
}

void RunTimeError(int number) {
  throw ProgramEnd{number, "Run-time error " + std::to_string(number)};
}

}  // namespace vantole
