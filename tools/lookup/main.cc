// vantole-lookup: the lookup that Enter starts in vantole, for each word of the command line,
// printed as the window shows it.
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/machine.h"
#include "data/data_file_reader.h"
#include "dict/lookup.h"
#include "lookup/quiet_host.h"
#include "lookup/typed_word.h"
#include "lookup/window_text.h"
#include "text/tone_swap.h"

namespace vantole {

namespace {

constexpr int kNoMark = 1;
constexpr int kBadUsage = 2;

constexpr std::string_view kUsage =
    "usage: vantole-lookup [--data FILE] WORD...\n"
    "\n"
    "Looks up each word as Enter does in vantole, the word and its twin with the other tone\n"
    "mark, and prints what the window shows, as UTF-8. A word is typed in UTF-8 or with the\n"
    "mark keys (ma? is mả, ma~ is mã); the data file is ./vantole.dat unless --data names one.\n"
    "Both placements of the tone in oa, oe and uy (hỏa, hoả) are one word: their entries are\n"
    "listed together.\n"
    "\n"
    "exit codes: 0 every word looked up, 1 a word carries neither hỏi nor ngã,\n"
    "            2 bad usage or a data file that cannot be read\n";

int BadUsage(const std::string& problem) {
  std::cerr << "vantole-lookup: " << problem << "\n" << kUsage;
  return kBadUsage;
}

// The lookup on a machine of its own, the window as the program sets it below the title line.
std::vector<std::string> LookUp(Dictionary& dictionary, TextView word) {
  QuietHost host;
  Machine machine(host);
  MachineSession session(machine);
  SetTextMode(3);
  SetWindow(1, 2, 80, 25);
  LookUpWord(dictionary, word, /*both_placements=*/true);
  return WindowLines(machine.screen);
}

int Run(std::span<char*> args) {
  std::string data_file = "vantole.dat";
  std::vector<Text> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--data") {
      if (++i == args.size()) return BadUsage("--data needs a file");
      data_file = args[i];
    } else if (arg.starts_with("--")) {
      return BadUsage("unknown option " + std::string(arg));
    } else if (const std::optional<Text> word = TypedWord(arg)) {
      words.push_back(*word);
    } else {
      return BadUsage("\"" + std::string(arg) + "\" holds a character that cannot be typed");
    }
  }
  if (words.empty()) return BadUsage("no word to look up");

  LoadedDataFile loaded;
  if (const Damage damage = ReadDataFile(data_file, loaded)) {
    std::cerr << "vantole-lookup: " << data_file << ": " << *damage << "\n";
    return kBadUsage;
  }
  int exit_code = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) std::cout << "\n";
    for (const std::string& line : LookUp(loaded.dictionary, words[i])) std::cout << line << "\n";
    Text twin;
    if (!SwapTone(words[i], twin)) exit_code = kNoMark;
  }
  return exit_code;
}

}  // namespace

}  // namespace vantole

int main(int argc, char** argv) {
  const int code = vantole::Run(std::span(argv + 1, static_cast<std::size_t>(argc - 1)));
  std::cout.flush();
  return std::cout ? code : vantole::kBadUsage;
}
