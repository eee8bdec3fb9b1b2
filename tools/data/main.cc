// vantole-data: builds the data file and its companion frequency file from their sources, gathers
// the running text they are counted from, prints a data file as text, or checks one.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "builder/atomic_write.h"
#include "builder/builder.h"
#include "builder/frequency_build.h"
#include "builder/running_text.h"
#include "builder/source_file.h"
#include "builder/sources.h"
#include "cli/command_line.h"
#include "cli/data_file_option.h"
#include "cli/exit_status.h"
#include "cli/program_main.h"
#include "dict/data_file_reader.h"
#include "dict/data_file_text.h"
#include "dict/frequency_file.h"

namespace vantole {

namespace {

constexpr char kProgram[] = "vantole-data";

// Writes the companion frequency file from the running text, the corrected words' compounds and
// the note of where the text comes from.
void WriteFrequencies(const std::string& path, const std::vector<std::string>& text_files,
                      const std::vector<std::string>& strings_files, const BuildSources& sources,
                      const std::string& text_sources) {
  // The note is optional: without a path it stays empty, and the counts are made all the same.
  const std::string note =
      text_sources.empty() ? std::string() : ReadSourceFile(text_sources, kMaxTextSourceBytes);
  const TextFrequencies counted =
      CountTextFiles(text_files, strings_files, CorrectedWords(sources), note);
  WriteFileAtomically(path, SerializeFrequencies(counted));
  // Told only once the file is written. The note closes the message as it stands, so its last line
  // end has to come from the note itself.
  std::cout << kProgram << ": " << path << ": " << counted.syllables.size() << " syllables, "
            << counted.pairs.size() << " pairs, " << counted.nearby.size()
            << " nearby pairs from the running text of\n"
            << note;
}

// The running text of the definitions files, language-pack folders and folders of message
// catalogs, one string a line, and the note of which source gave which lines.
RunningText GatherRunningText(const std::vector<std::string>& definitions,
                              const std::vector<std::string>& l10n_folders,
                              const std::vector<std::string>& catalog_folders) {
  std::vector<SourceText> sources;
  // Takes the vector by value, so the texts of a folder are moved into the list rather than
  // copied.
  const auto add = [&sources](std::vector<SourceText> more) {
    sources.insert(sources.end(), std::make_move_iterator(more.begin()),
                   std::make_move_iterator(more.end()));
  };
  // Each definitions file gives exactly one source, ahead of those of the folders. Run relies on
  // both when it looks up where the definitions' text ends, so a change to this order or to one
  // source a file must be made there too.
  for (const std::string& path : definitions) {
    // The source is named by the last part of its path alone: data/vi.json becomes vi.json.
    // DefinitionsText still gets the path as it was given.
    sources.push_back({std::filesystem::path(path).filename().string(),
                       DefinitionsText(ReadSourceFile(path, kMaxTextSourceBytes), path)});
  }
  for (const std::string& folder : l10n_folders) add(LanguagePackText(folder));
  for (const std::string& folder : catalog_folders) add(CatalogText(folder));
  return JoinDistinctLines(sources);
}

// Serves both dump and verify, which differ only in what they print. The file is loaded through
// ReadDataFile either way, so a damaged one gives its complaint and kTrouble, and nothing on
// standard output.
int Inspect(bool dump, const std::optional<std::string>& named) {
  const std::optional<std::string> path = FindDataFile(kProgram, named);
  if (!path) return exit_status::kTrouble;
  LoadedDataFile loaded;
  // A Damage that tests true holds the message; one that tests false means that `loaded` can be
  // used.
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

// Declares the four subcommands, parses, then runs the one that was given. The options are bound
// by reference to the locals here, which keep their defaults until Parse fills them: they must
// outlive that call, and their values mean nothing before it.
int Run(int argc, char** argv) {
  CommandLine command_line(
      kProgram, "Builds, prints or checks the data file of vantole.",
      DataFileSearchNote() +
          "Exit status: 0 done, 2 bad usage, a source or data file that cannot be read or does "
          "not fit (the message says which and why), or a failed write.");
  CLI::App& app = command_line.app();
  // Exactly one subcommand must be given. The last return of this function depends on it: what is
  // not build, text or dump can only be verify.
  app.require_subcommand(1);

  BuildSources sources;
  std::string output = "vantole.dat";
  CLI::App& build = *app.add_subcommand(
      "build",
      "Writes the data file from word lists (one word a line), JSON definitions "
      "({\"word\": [{\"definition\": \"...\"}, ...]}) and two PSF console fonts of at most 14 "
      "and 16 lines; the file is replaced only when whole. With --frequencies, also the "
      "companion file of syllable counts of the --text files (one string a line).");
  // Without allow_extra_args(false) an option read into a vector would take all the plain
  // arguments after it. With it each --words takes one file, and two lists are given as --words a
  // --words b.
  build.add_option("--words", sources.word_lists, "A word list; may be repeated")
      ->type_name("FILE")
      ->allow_extra_args(false);
  build.add_option("--definitions", sources.definitions, "JSON definitions; may be repeated")
      ->type_name("FILE")
      ->allow_extra_args(false);
  build
      .add_option("--corrections", sources.corrections,
                  "Reviewed changes to the words (drop/add/replace WORD: why); may be repeated")
      ->type_name("FILE")
      ->allow_extra_args(false);
  // Required within build only: the other subcommands parse without any font.
  build.add_option("--font14", sources.font14, "The font of at most 14 lines; needed")
      ->type_name("FILE")
      ->required();
  build.add_option("--font16", sources.font16, "The font of at most 16 lines; needed")
      ->type_name("FILE")
      ->required();
  build.add_option("--output", output, "The file to write (default ./vantole.dat)")
      ->type_name("FILE");
  std::vector<std::string> text_files;
  std::string frequencies;
  std::string text_sources;
  // The option is kept because its needs can be set only after --frequencies is declared further
  // down.
  CLI::Option* text_option =
      build.add_option("--text", text_files, "Running text to count; may be repeated")
          ->type_name("FILE")
          ->allow_extra_args(false);
  std::vector<std::string> strings_files;
  CLI::Option* strings_option =
      build
          .add_option("--strings", strings_files,
                      "Programs' strings to count, each twice over; may be repeated")
          ->type_name("FILE")
          ->allow_extra_args(false);
  CLI::Option* frequencies_option =
      build.add_option("--frequencies", frequencies, "The companion frequency file to write")
          ->type_name("FILE");
  // These three rules tie the options together: --text and --frequencies come both or not at all,
  // and --strings calls for --frequencies, which in turn calls for --text. So --strings with
  // --frequencies alone is bad usage, and the counts have at least one text file to start from.
  text_option->needs(frequencies_option);
  strings_option->needs(frequencies_option);
  frequencies_option->needs(text_option);
  build.add_option("--text-sources", text_sources, "A note of where the running text comes from")
      ->type_name("FILE")
      ->needs(frequencies_option);

  // Apart from the definitions of build, though the option has the same name: each subcommand has
  // options of its own.
  std::vector<std::string> text_definitions;
  std::vector<std::string> l10n_folders;
  std::vector<std::string> catalog_folders;
  std::string text_output;
  std::string line_sources;
  std::string strings_output;
  CLI::App& text = *app.add_subcommand(
      "text",
      "Writes the running text of definitions, language packs and message catalogs, one "
      "string a line.");
  text.add_option("--definitions", text_definitions, "JSON definitions; may be repeated")
      ->type_name("FILE")
      ->allow_extra_args(false);
  text.add_option("--l10n", l10n_folders, "A folder of language-pack files; may be repeated")
      ->type_name("DIR")
      ->allow_extra_args(false);
  text.add_option("--catalogs", catalog_folders,
                  "A folder of message catalogs (.mo); may be repeated")
      ->type_name("DIR")
      ->allow_extra_args(false);
  text.add_option("--output", text_output, "The file to write (default: standard output)")
      ->type_name("FILE");
  text.add_option("--strings-output", strings_output,
                  "A file to write the language packs' and catalogs' strings to, apart from the "
                  "definitions'")
      ->type_name("FILE");
  text.add_option("--line-sources", line_sources,
                  "A file to write the sources to, each with its number of lines, in order")
      ->type_name("FILE");

  // Stays nullopt when no file is named, which makes Inspect look for the data file that the
  // programs find.
  std::optional<std::string> dumped;
  CLI::App& dump = *app.add_subcommand(
      "dump", "Prints the fonts in short, the rhymes and every block's entries as UTF-8 text.");
  dump.add_option("file", dumped,
                  "FILE is the data file; without one, the one that the programs find.")
      ->type_name("FILE");
  std::optional<std::string> verified;
  CLI::App& verify =
      *app.add_subcommand("verify", "Runs the loader's checks and prints a one-line summary.");
  verify
      .add_option("file", verified,
                  "FILE is the data file; without one, the one that the programs find.")
      ->type_name("FILE");

  // A status means that the run ends here, before any file is read or written.
  if (const std::optional<int> status = command_line.Parse(argc, argv)) return *status;
  if (build.parsed()) {
    // The whole content is built in memory before the writing starts, so sources that fail to
    // build leave an earlier output as it was.
    WriteFileAtomically(output, BuildDataFile(sources));
    // A test of --frequencies is enough, as the text and strings files cannot be given without it.
    if (!frequencies.empty())
      WriteFrequencies(frequencies, text_files, strings_files, sources, text_sources);
    return exit_status::kDone;
  }
  if (text.parsed()) {
    const RunningText written = GatherRunningText(text_definitions, l10n_folders, catalog_folders);
    // The definitions' lines come first; with --strings-output, the rest go there.
    const std::size_t definitions_end = strings_output.empty() ? written.text.size()
                                        : text_definitions.empty()
                                            ? 0
                                            : written.source_ends[text_definitions.size() - 1];
    // A source's end is an offset into the joined text. With two definitions files and one folder,
    // source_ends[1] is where the second file's lines end, and the folder's begin there. With
    // --strings-output and no definitions the cut is at 0, and this part is empty.
    const std::string definitions_text = written.text.substr(0, definitions_end);
    if (text_output.empty()) {
      std::cout << definitions_text;
    } else {
      WriteFileAtomically(text_output, definitions_text);
    }
    if (!strings_output.empty()) {
      // Starts at the very offset where the definitions' part stopped, so the two outputs together
      // are the gathered text, with no line lost or written twice.
      WriteFileAtomically(strings_output, written.text.substr(definitions_end));
    }
    // The split does not touch this note: it covers the sources of both outputs.
    if (!line_sources.empty()) WriteFileAtomically(line_sources, written.line_sources);
    return exit_status::kDone;
  }
  // Both subcommands end here, each with its own optional file name.
  return dump.parsed() ? Inspect(true, dumped) : Inspect(false, verified);
}

}  // namespace

}  // namespace vantole

int main(int argc, char** argv) {
  // Run catches nothing itself, so an exception from reading, building or writing passes through
  // this callable to RunMain.
  return vantole::RunMain(vantole::kProgram, [&] { return vantole::Run(argc, argv); });
}
