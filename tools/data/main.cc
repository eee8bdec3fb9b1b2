// vantole-data: builds the data file from its sources, prints one as text, or checks one.
#include <iostream>
#include <optional>
#include <string>

#include "build/atomic_write.h"
#include "build/builder.h"
#include "cli/command_line.h"
#include "cli/data_file_option.h"
#include "cli/exit_status.h"
#include "cli/program_main.h"
#include "dict/data_file_reader.h"
#include "dict/data_file_text.h"

namespace vantole {

namespace {

constexpr char kProgram[] = "vantole-data";

int Inspect(bool dump, const std::optional<std::string>& named) {
  const std::optional<std::string> path = FindDataFile(kProgram, named);
  if (!path) return exit_status::kTrouble;
  LoadedDataFile loaded;
  if (const Damage damage = ReadDataFile(*path, loaded)) {
    Complain(kProgram, *path + ": " + *damage);
    return exit_status::kTrouble;
  }
  if (dump) {
    std::cout << DumpText(loaded);
  } else {
    std::cout << *path << ": " << SummaryLine(loaded) << "\n";
  }
  return exit_status::kDone;
}

int Run(int argc, char** argv) {
  CommandLine command_line(
      kProgram, "Builds, prints or checks the data file of vantole.",
      DataFileSearchNote() +
          "Exit status: 0 done, 2 bad usage, a source or data file that cannot\n"
          "be read or does not fit (the message says which and why), or a\n"
          "failed write.\n");
  CLI::App& app = command_line.app();
  app.require_subcommand(1);

  BuildSources sources;
  std::string output = "vantole.dat";
  CLI::App& build = *app.add_subcommand(
      "build",
      "Writes the data file from word lists (one word a line), JSON definitions\n"
      "({\"word\": [{\"definition\": \"...\"}, ...]}) and two PSF console fonts of at most 14\n"
      "and 16 lines; the file is replaced only when whole.");
  build.add_option("--words", sources.word_lists, "A word list; may be repeated")
      ->type_name("FILE")
      ->allow_extra_args(false);
  build.add_option("--definitions", sources.definitions, "JSON definitions; may be repeated")
      ->type_name("FILE")
      ->allow_extra_args(false);
  build.add_option("--font14", sources.font14, "The font of at most 14 lines")
      ->type_name("FILE")
      ->required();
  build.add_option("--font16", sources.font16, "The font of at most 16 lines")
      ->type_name("FILE")
      ->required();
  build.add_option("--output", output, "The file to write (default ./vantole.dat)")
      ->type_name("FILE");

  std::optional<std::string> dumped;
  CLI::App& dump = *app.add_subcommand(
      "dump", "Prints the fonts in short, the rhymes and every block's entries as UTF-8 text.");
  dump.add_option("file", dumped, "The data file (default: the one the programs find)")
      ->type_name("FILE");
  std::optional<std::string> verified;
  CLI::App& verify =
      *app.add_subcommand("verify", "Runs the loader's checks and prints a one-line summary.");
  verify.add_option("file", verified, "The data file (default: the one the programs find)")
      ->type_name("FILE");

  if (const std::optional<int> status = command_line.Parse(argc, argv)) return *status;
  if (build.parsed()) {
    WriteFileAtomically(output, BuildDataFile(sources));
    return exit_status::kDone;
  }
  return dump.parsed() ? Inspect(true, dumped) : Inspect(false, verified);
}

}  // namespace

}  // namespace vantole

int main(int argc, char** argv) {
  return vantole::RunMain(vantole::kProgram, [&] { return vantole::Run(argc, argv); });
}
