/*
 * Runs the program on a fresh test machine and sorts the result by exit code and exact report
 * text; a run still waiting for a key is kOther.
 */
#include "robust/run_outcome.h"

#include "app/program.h"
#include "console/program_end.h"

namespace vantole {

Outcome Classify(const RunResult& result) {
  if (!result.ended) return Outcome::kOther;
  // Exit code 0 with a report is not a good run: it falls through to kOther.
  if (result.exit_code == 0 && result.report.empty()) return Outcome::kRan;
  if (result.exit_code == error_number::kRead) return Outcome::kReadError;
  // From here on only the report tells the outcomes apart, as both refusals end with exit code 1.
  if (result.exit_code != 1) return Outcome::kOther;
  if (result.report == "Unable to read EGA/VGA font file. Program terminated.") {
    return Outcome::kFontRefused;
  }
  if (result.report.starts_with("Damaged data file \"vantole.dat\": ")) {
    return Outcome::kDamageRefused;
  }
  return Outcome::kOther;
}

std::string Describe(const RunResult& result) {
  if (!result.ended) return "still waiting for a key";
  return "exit code " + std::to_string(result.exit_code) + ", \"" + result.report + "\"";
}

RunResult RunProgram(AdapterKind adapter, const std::string& data, const std::string& keys) {
  TestMachine machine(adapter);
  machine.AddFile("vantole.dat", data);
  machine.Type(keys);
  return machine.Run(ProgramEntry);
}

}  // namespace vantole
