// vantole-lookup: the lookup that Enter starts in vantole, for each word of the command line or of
// standard input, printed as the window shows it or as JSON.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/word_entry.h"
#include "cli/command_line.h"
#include "cli/data_file_option.h"
#include "cli/exit_status.h"
#include "cli/program_main.h"
#include "dict/data_file_reader.h"
#include "dict/lookup.h"
#include "lines_text.h"
#include "spelling_entries.h"
#include "text/tone_swap.h"
#include "text/unicode.h"

namespace vantole {

namespace {

constexpr char kProgram[] = "vantole-lookup";
// Far beyond any word typed with its mark keys, and short enough to keep at hand.
constexpr std::size_t kLongestWord = 1024;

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
    // A text repeats its words: what was typed before is answered without entering it again.
    if (const auto known = by_typing_.find(typed); known != by_typing_.end()) {
      Print(*known->second);
      return;
    }
    if (typed.size() > kLongestWord) {
      Complain(kProgram,
               "a word longer than " + std::to_string(kLongestWord) + " bytes cannot be looked up");
      status_ = exit_status::kTrouble;
      return;
    }
    const std::optional<Text> word = TypedWord(typed);
    if (!word) {
      Complain(kProgram, "\"" + typed + "\" holds a character that cannot be typed");
      status_ = exit_status::kTrouble;
      return;
    }
    if (json_) {
      const bool marked = CarriesHoiOrNga(*word);
      const Text twin = SwapTone(*word);
      NoteMarked(marked);
      std::cout << LookupJson(dictionary_, *word, marked ? &twin : nullptr).dump() << "\n";
      return;
    }
    // A word met again is printed as its first lookup printed it: the lookup depends on the word
    // and the dictionary alone.
    const auto [at, first_time] = done_.try_emplace(*word);
    if (first_time) {
      at->second = {LookUpText(*word), CarriesHoiOrNga(*word)};
    }
    by_typing_.emplace(typed, &at->second);
    Print(at->second);
  }

  // Each word of standard input, blanks and line ends between them. Of a word longer than any
  // that can be looked up only enough is kept to say so: a line without end takes no memory.
  void LookUpStandardInput() {
    std::string word;
    char buffer[1 << 16];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
      for (const char c : std::string_view(buffer, read)) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
          if (word.size() <= kLongestWord) word += c;
        } else if (!word.empty()) {
          LookUp(word);
          word.clear();
        }
      }
    }
    if (!word.empty()) LookUp(word);
    if (std::ferror(stdin)) {
      Complain(kProgram, "cannot read standard input");
      status_ = exit_status::kTrouble;
    }
  }

  // Writes what is held back; the exit status.
  int Finish() {
    WriteOutput();
    return status_;
  }

 private:
  // A piece of printed_.
  struct Printed {
    std::size_t begin = 0;
    std::size_t size = 0;
  };
  // What a word's lookup printed, and whether the word carried hỏi or ngã.
  struct LookedUp {
    Printed output;
    bool marked;
  };

  // Keeps `text` in printed_.
  Printed Keep(std::string_view text) {
    const Printed kept{printed_.size(), text.size()};
    printed_ += text;
    return kept;
  }
  std::string_view TextOf(Printed printed) const {
    return std::string_view(printed_).substr(printed.begin, printed.size);
  }

  // The lookup's lines; empty ones at the start and the end are left out.
  Printed LookUpText(TextView word) {
    joined_.clear();
    if (!CarriesHoiOrNga(word)) {
      AppendLinesText(LookUpWord(dictionary_, word, /*both_placements=*/true), joined_);
    } else {
      const Printed form = FormText(word);
      const Printed twin = FormText(SwapTone(word));
      joined_ += TextOf(form);
      joined_ += TextOf(twin);
    }
    return Keep(WithoutEmptyEnds(joined_));
  }

  // A form's part of a lookup, kept for the form's next time: a form met again, as the twin of a
  // word looked up before is, is not listed again.
  Printed FormText(TextView form) {
    const auto [at, first_time] = forms_.try_emplace(Text(form));
    if (first_time) {
      lines_.Clear();
      ListForm(dictionary_, form, /*both_placements=*/true, lines_);
      const std::size_t begin = printed_.size();
      AppendLinesText(lines_, printed_);
      at->second = {begin, printed_.size() - begin};
    }
    return at->second;
  }

  void Print(const LookedUp& looked_up) {
    NoteMarked(looked_up.marked);
    if (looked_up_any_) output_ += '\n';
    looked_up_any_ = true;
    output_ += TextOf(looked_up.output);
    if (output_.size() >= kOutputPiece) WriteOutput();
  }

  void NoteMarked(bool marked) {
    if (!marked && status_ == exit_status::kDone) status_ = exit_status::kNotClean;
  }

  void WriteOutput() {
    std::cout.write(output_.data(), static_cast<std::streamsize>(output_.size()));
    output_.clear();
  }

  Dictionary& dictionary_;
  bool json_;
  // Every text printed once, one after another: the lookups of a long list of words are
  // thousands of texts, which need no allocation of their own.
  std::string printed_;
  std::unordered_map<Text, Printed> forms_;
  std::unordered_map<Text, LookedUp> done_;
  // Each spelling typed, to its word's entry in done_ (whose entries stay where they are).
  std::unordered_map<std::string, const LookedUp*> by_typing_;
  // The text is written in large pieces: the output of many words runs to megabytes.
  static constexpr std::size_t kOutputPiece = std::size_t{1} << 16;
  std::string output_;
  // Room kept from lookup to lookup.
  ResultLines lines_;
  std::string joined_;
  bool looked_up_any_ = false;
  int status_ = exit_status::kDone;
};

int Run(int argc, char** argv) {
  CommandLine command_line(
      kProgram,
      "Looks up each WORD as Enter does in vantole, the word and its twin with the other tone "
      "mark, and prints what the window shows, as UTF-8. A word is typed in UTF-8 or with the "
      "mark keys (ma? is mả, ma~ is mã). Both placements of the tone in oa, oe and uy (hỏa, "
      "hoả) are one word: their entries are listed together.",
      DataFileSearchNote() +
          "Exit status: 0 every word looked up, 1 a word carries neither hỏi nor ngã, 2 bad "
          "usage, a word that cannot be typed, a data file that cannot be read or is damaged, or "
          "a failed write.");
  LookupOptions options;
  CLI::App& app = command_line.app();
  AddDataFileOption(app, options.data);
  app.add_flag("--json", options.json, "One JSON object a line per word, with its twin and lists");
  command_line
      .AddOperands("words", options.words,
                   "With no WORD, or for -, the words of standard input are looked up, one or "
                   "more a line.")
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
  return lookups.Finish();
}

}  // namespace

}  // namespace vantole

int main(int argc, char** argv) {
  return vantole::RunMain(vantole::kProgram, [&] { return vantole::Run(argc, argv); });
}
