// vantole-lookup: the lookup that Enter starts in vantole, for each word of the command line or of
// standard input, printed as the window shows it or as JSON.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/show_lookup.h"
#include "app/word_entry.h"
#include "cli/command_line.h"
#include "cli/data_file_option.h"
#include "cli/exit_status.h"
#include "cli/program_main.h"
#include "dict/data_file_reader.h"
#include "spelling_entries.h"
#include "text/tone_swap.h"
#include "text/unicode.h"

namespace vantole {

namespace {

constexpr char kProgram[] = "vantole-lookup";

struct LookupOptions {
  std::optional<std::string> data;
  bool json = false;
  std::vector<std::string> words;  // none, or "-": the words of standard input
};

nlohmann::ordered_json EntriesJson(const Dictionary& dictionary, TextView spelling) {
  const SpellingEntries entries = CollectEntries(dictionary, spelling);
  return {
      {"compounds", entries.compounds}, {"phrases", entries.phrases}, {"glosses", entries.glosses}};
}

// One word's answer: {"word", "twin" (null without hỏi or ngã), "spellings": {spelling: lists}}.
nlohmann::ordered_json LookupJson(const Dictionary& dictionary, TextView word, const Text* twin) {
  nlohmann::ordered_json spellings = nlohmann::ordered_json::object();
  if (twin) {
    for (const TextView form : {word, TextView(*twin)}) {
      for (const Text& spelling : LookedUpSpellings(form, /*both_placements=*/true)) {
        spellings[ToUtf8(spelling)] = EntriesJson(dictionary, spelling);
      }
    }
  }
  return {{"word", ToUtf8(word)},
          {"twin", twin ? nlohmann::ordered_json(ToUtf8(*twin)) : nlohmann::ordered_json(nullptr)},
          {"spellings", spellings}};
}

class Lookups {
 public:
  Lookups(Dictionary& dictionary, bool json) : dictionary_(dictionary), json_(json) {}

  void LookUp(const std::string& typed) {
    const std::optional<Text> word = TypedWord(typed);
    if (!word) {
      Complain(kProgram, "\"" + typed + "\" holds a character that cannot be typed");
      status_ = exit_status::kTrouble;
      return;
    }
    const bool marked = CarriesHoiOrNga(*word);
    const Text twin = SwapTone(*word);
    if (!marked && status_ == exit_status::kDone) status_ = exit_status::kNotClean;
    if (json_) {
      std::cout << LookupJson(dictionary_, *word, marked ? &twin : nullptr).dump() << "\n";
      return;
    }
    if (looked_up_any_) std::cout << "\n";
    looked_up_any_ = true;
    for (const std::string& line : LookupLines(dictionary_, *word, /*both_placements=*/true)) {
      std::cout << line << "\n";
    }
  }

  // Each word of each line of standard input, blanks between them.
  void LookUpStandardInput() {
    for (std::string line; std::getline(std::cin, line);) {
      std::size_t at = 0;
      while ((at = line.find_first_not_of(" \t\r", at)) != std::string::npos) {
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        LookUp(line.substr(at, end - at));
        at = end;
      }
    }
    if (std::ferror(stdin)) {
      Complain(kProgram, "cannot read standard input");
      status_ = exit_status::kTrouble;
    }
  }

  int status() const { return status_; }

 private:
  Dictionary& dictionary_;
  bool json_;
  bool looked_up_any_ = false;
  int status_ = exit_status::kDone;
};

int Run(int argc, char** argv) {
  CommandLine command_line(
      kProgram,
      "Looks up each word as Enter does in vantole, the word and its twin with the other tone\n"
      "mark, and prints what the window shows, as UTF-8. A word is typed in UTF-8 or with the\n"
      "mark keys (ma? is mả, ma~ is mã). Without words, or for -, the words of standard input\n"
      "are looked up, one or more a line. Both placements of the tone in oa, oe and uy (hỏa,\n"
      "hoả) are one word: their entries are listed together.",
      DataFileSearchNote() +
          "Exit status: 0 every word looked up, 1 a word carries neither hỏi nor ngã, 2 bad "
          "usage,\n"
          "a word that cannot be typed, a data file that cannot be read or is damaged, or a "
          "failed\n"
          "write.\n");
  LookupOptions options;
  CLI::App& app = command_line.app();
  AddDataFileOption(app, options.data);
  app.add_flag("--json", options.json, "One JSON object a line per word, with its twin and lists");
  app.add_option("words", options.words, "The words to look up; - reads standard input")
      ->type_name("WORD");
  if (const std::optional<int> status = command_line.Parse(argc, argv)) return *status;

  const std::optional<std::string> data_file = FindDataFile(kProgram, options.data);
  if (!data_file) return exit_status::kTrouble;
  LoadedDataFile loaded;
  if (const Damage damage = ReadDataFile(*data_file, loaded)) {
    Complain(kProgram, *data_file + ": " + *damage);
    return exit_status::kTrouble;
  }
  Lookups lookups(loaded.dictionary, options.json);
  if (options.words.empty()) lookups.LookUpStandardInput();
  for (const std::string& word : options.words) {
    if (word == "-") {
      lookups.LookUpStandardInput();
    } else {
      lookups.LookUp(word);
    }
  }
  return lookups.status();
}

}  // namespace

}  // namespace vantole

int main(int argc, char** argv) {
  return vantole::RunMain(vantole::kProgram, [&] { return vantole::Run(argc, argv); });
}
