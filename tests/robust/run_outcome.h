// How one run of the program on the test machine ended, told apart by what a user would see.
#pragma once

#include <string>

#include "support/test_machine.h"

namespace vantole {

enum class Outcome {
  kRan,            // started, looked words up, ended on F10 with exit code 0
  kFontRefused,    // "Unable to read EGA/VGA font file. ..."
  kDamageRefused,  // "Damaged data file ..." with the place of the damage
  kReadError,      // run-time error 100
  kOther,          // anything else: a fault
};

Outcome Classify(const RunResult& result);
std::string Describe(const RunResult& result);

// Runs the program over `data` as "vantole.dat", typing `keys`.
RunResult RunProgram(AdapterKind adapter, const std::string& data, const std::string& keys);

}  // namespace vantole
