// vantole: the program itself on the terminal; --help and --version answer without one.
#include <optional>
#include <string>

#include "app/data_file.h"
#include "app/program.h"
#include "cli/command_line.h"
#include "cli/data_file_option.h"
#include "cli/program_main.h"
#include "dict/data_location.h"
#include "terminal/run_on_terminal.h"

namespace vantole {

namespace {

// Main reads this from outside the unnamed namespace; that works because vantole sees the names of
// its own unnamed namespaces.
constexpr char kProgram[] = "vantole";

int Run(int argc, char** argv) {
  CommandLine command_line(
      kProgram,
      "Tells whether a Vietnamese syllable takes the hỏi or the ngã mark: type the syllable, each "
      "mark as a key after its letter (? hỏi, ~ ngã, ' sắc, ` huyền, . nặng, ^ â ê ô, ( ă, "
      "+ ơ ư, dd đ), and press Enter. F1 help, F2 about, F10 ends.",
      DataFileSearchNote() +
          "Exit status: 0 F10 (or --help, --version), 1 it could not start or the terminal went "
          "away, 2 bad usage, 100, 103, 160, 203 a run-time error of that number, 255 Ctrl-C.");
  // Parse fills this in through the option registered on the next line, so the option has to be
  // added before the arguments are parsed.
  std::optional<std::string> data;
  AddDataFileOption(command_line.app(), data);
  // A status means the run ends here, as after --help or a usage error, before a data file is
  // chosen or the terminal is touched.
  if (const std::optional<int> status = command_line.Parse(argc, argv)) return *status;
  // Without a file found the start-up refuses with its own words.
  const DataFileChoice choice = ChooseDataFile(data, CurrentDataSearchPlaces());
  // An empty path leaves DataFile() at its default name, which start-up then tries to open.
  if (!choice.path.empty()) UseDataFile(choice.path);
  // ProgramEntry takes no arguments, so the chosen path reaches start-up through UseDataFile,
  // which must have run by now.
  return RunOnTerminal(ProgramEntry);
}

}  // namespace

}  // namespace vantole

int main(int argc, char** argv) {
  return vantole::RunMain(vantole::kProgram, [&] { return vantole::Run(argc, argv); });
}
