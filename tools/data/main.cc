// vantole-data: builds the data file from its sources, prints one as text, or checks one.
#include <cstdio>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "data/build.h"
#include "data/data_file_reader.h"
#include "data/data_file_text.h"
#include "data/data_file_writer.h"
#include "data/frequency_build.h"
#include "data/running_text.h"
#include "data/source_error.h"
#include "data/source_file.h"

namespace vantole {

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

constexpr std::string_view kUsage =
    "usage: vantole-data build --font14 FILE --font16 FILE [--words FILE]...\n"
    "                          [--definitions FILE]... [--corrections FILE]... [--output FILE]\n"
    "                          [--text FILE]... [--frequencies FILE] [--text-sources FILE]\n"
    "       vantole-data text [--definitions FILE]... [--l10n DIR]... [--output FILE]\n"
    "       vantole-data dump FILE\n"
    "       vantole-data verify FILE\n"
    "\n"
    "build   writes the data file (default ./vantole.dat) from word lists (one word a line),\n"
    "        JSON definitions ({\"word\": [{\"definition\": \"...\"}, ...]}) and two PSF\n"
    "        console fonts of at most 14 and 16 lines; the file is replaced only when whole;\n"
    "        --corrections applies reviewed changes to the words (drop/add/replace WORD: why)\n"
    "        and, with --frequencies, the companion file of syllable counts of the --text\n"
    "        files (one string a line); --text-sources names a file saying where they come from\n"
    "text    writes the running text of definitions and language packs, one string a line\n"
    "dump    prints the fonts in short, the rhymes and every block's entries as UTF-8 text\n"
    "verify  runs the loader's checks and prints a one-line summary\n"
    "\n"
    "exit codes: 0 done, 1 a source or data file that cannot be read or does not fit,\n"
    "            2 bad usage\n";

int BadUsage(const std::string& problem) {
  std::cerr << "vantole-data: " << problem << "\n" << kUsage;
  return kBadUsage;
}

int Build(std::span<char*> args) {
  BuildSources sources;
  std::string output = "vantole.dat";
  std::vector<std::string> text_files;
  std::string frequencies;
  std::string text_sources;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string_view option = args[i];
    if (i + 1 == args.size()) return BadUsage(std::string(option) + " needs a file");
    const std::string file = args[i + 1];
    if (option == "--words") {
      sources.word_lists.push_back(file);
    } else if (option == "--definitions") {
      sources.definitions.push_back(file);
    } else if (option == "--corrections") {
      sources.corrections.push_back(file);
    } else if (option == "--font14") {
      sources.font14 = file;
    } else if (option == "--font16") {
      sources.font16 = file;
    } else if (option == "--output") {
      output = file;
    } else if (option == "--text") {
      text_files.push_back(file);
    } else if (option == "--frequencies") {
      frequencies = file;
    } else if (option == "--text-sources") {
      text_sources = file;
    } else {
      return BadUsage("unknown option " + std::string(option));
    }
  }
  if (frequencies.empty() != text_files.empty()) {
    return BadUsage("--text and --frequencies go together");
  }
  if (sources.font14.empty() || sources.font16.empty()) {
    return BadUsage("build needs --font14 and --font16");
  }
  try {
    WriteFileAtomically(output, BuildDataFile(sources));
    if (!frequencies.empty()) {
      const std::string note = text_sources.empty() ? std::string() : ReadSourceFile(text_sources);
      const TextFrequencies counted = CountTextFiles(text_files, CorrectedWords(sources), note);
      WriteFileAtomically(frequencies, SerializeFrequencies(counted));
      std::cout << "vantole-data: " << frequencies << ": " << counted.syllables.size()
                << " syllables, " << counted.pairs.size() << " pairs from the running text of\n"
                << note;
    }
  } catch (const SourceError& error) {
    std::cerr << "vantole-data: " << error.what() << "\n";
    return kFailed;
  }
  return 0;
}

int WriteText(std::span<char*> args) {
  std::vector<std::string> lines;
  std::string output;
  try {
    for (std::size_t i = 0; i < args.size(); i += 2) {
      const std::string_view option = args[i];
      if (i + 1 == args.size()) return BadUsage(std::string(option) + " needs a file");
      const std::string path = args[i + 1];
      std::vector<std::string> more;
      if (option == "--definitions") {
        more = DefinitionsText(ReadSourceFile(path), path);
      } else if (option == "--l10n") {
        more = LanguagePackText(path);
      } else if (option == "--output") {
        output = path;
      } else {
        return BadUsage("unknown option " + std::string(option));
      }
      lines.insert(lines.end(), std::make_move_iterator(more.begin()),
                   std::make_move_iterator(more.end()));
    }
    const std::string text = JoinDistinctLines(lines);
    if (output.empty()) {
      std::cout << text;
    } else {
      WriteFileAtomically(output, text);
    }
  } catch (const SourceError& error) {
    std::cerr << "vantole-data: " << error.what() << "\n";
    return kFailed;
  }
  return 0;
}

int Inspect(std::string_view command, const std::string& path) {
  LoadedDataFile loaded;
  if (const Damage damage = ReadDataFile(path, loaded)) {
    std::cerr << "vantole-data: " << path << ": " << *damage << "\n";
    return kFailed;
  }
  if (command == "dump") {
    std::cout << DumpText(loaded);
  } else {
    std::cout << path << ": " << SummaryLine(loaded) << "\n";
  }
  return 0;
}

int Run(std::span<char*> args) {
  if (args.empty()) return BadUsage("no command");
  const std::string_view command = args[0];
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "build") return Build(args.subspan(1));
  if (command == "text") return WriteText(args.subspan(1));
  if (command == "dump" || command == "verify") {
    if (args.size() != 2) return BadUsage(std::string(command) + " needs one file");
    return Inspect(command, args[1]);
  }
  return BadUsage("unknown command " + std::string(command));
}

}  // namespace

}  // namespace vantole

int main(int argc, char** argv) {
  const int code = vantole::Run(std::span(argv + 1, static_cast<std::size_t>(argc - 1)));
  std::cout.flush();
  return std::cout ? code : 1;
}
