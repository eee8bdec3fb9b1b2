// vantole-lookup: the lookup that Enter starts in vantole, for each word of the command line,
// printed as the window shows it.
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/typed_word.h"
#include "console/console.h"
#include "console/machine.h"
#include "console/quiet_host.h"
#include "console/window_text.h"
#include "dict/data_file_reader.h"
#include "dict/lookup.h"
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
    "\n"
    "exit codes: 0 every word looked up, 1 a word carries neither hỏi nor ngã,\n"
    "            2 bad usage or a data file that cannot be read\n";

int BadUsage(const std::string& problem) {
  std::cerr << "vantole-lookup: " << problem << "\n" << kUsage;
  return kBadUsage;
}

// The window as the program sets it below the title line, on one machine for all the words.
void SetLookUpWindow() {
  SetTextMode(3);
  SetWindow(1, 2, 80, 25);
}

// One lookup from a cleared window, as a fresh machine would start it.
std::string LookUp(Dictionary& dictionary, Screen& screen, TextView word) {
  screen.ClearWindow();
  screen.ForgetScrolledRows();
  LookUpWord(dictionary, word);
  return WindowText(screen);
}

// What a word's lookup printed, and whether the word carried hỏi or ngã.
struct LookedUp {
  std::string output;
  bool marked;
};

// Each word's lookup in order. A word met again is printed as its first lookup printed it: the
// lookup depends on the word and the dictionary alone. The exit code says whether every word
// carried hỏi or ngã.
int PrintLookUps(Dictionary& dictionary, std::span<const Text> words) {
  QuietHost host;
  Machine machine(host);
  MachineSession session(machine);
  SetLookUpWindow();
  std::unordered_map<Text, LookedUp> done;
  // Written in large pieces: the output of many words runs to megabytes.
  constexpr std::size_t kOutputPiece = 1 << 16;
  std::string output;
  int exit_code = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) output += '\n';
    const auto [at, first_time] = done.try_emplace(words[i]);
    if (first_time) {
      Text twin;
      at->second = {LookUp(dictionary, machine.screen, words[i]), SwapTone(words[i], twin)};
    }
    output += at->second.output;
    if (!at->second.marked) exit_code = kNoMark;
    if (output.size() >= kOutputPiece) {
      std::cout.write(output.data(), static_cast<std::streamsize>(output.size()));
      output.clear();
    }
  }
  std::cout.write(output.data(), static_cast<std::streamsize>(output.size()));
  return exit_code;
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
  return PrintLookUps(loaded.dictionary, words);
}

}  // namespace

}  // namespace vantole

int main(int argc, char** argv) {
  const int code = vantole::Run(std::span(argv + 1, static_cast<std::size_t>(argc - 1)));
  std::cout.flush();
  return std::cout ? code : vantole::kBadUsage;
}
