// vantole-lookup: the lookup that Enter starts in vantole, for each word of the command line or of
// standard input, printed as the window shows it or as JSON.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cli/command_line.h"
#include "cli/data_file_option.h"
#include "cli/exit_status.h"
#include "cli/program_main.h"
#include "dict/data_file_reader.h"
#include "dict/lines_text.h"
#include "dict/lookup_json.h"
#include "dict/node_arena.h"
#include "dict/text_chunks.h"
#include "dict/word_hash.h"
#include "gathered_output.h"
#include "text/tone_swap.h"
#include "text/word_entry.h"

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

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

class Lookups {
 public:
  Lookups(const Dictionary& dictionary, bool json)
      : dictionary_(dictionary),
        json_(json),
        text_(dictionary),
        json_printed_(text_.memory()),
        nodes_(text_.memory()),
        by_typing_(TypingAllocator(nodes_)) {}

  void LookUp(std::string_view typed) {
    // A text repeats its words: what was typed before is answered without entering it again.
    if (const auto known = by_typing_.find(typed); known != by_typing_.end()) {
      Print(known->second);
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
      Complain(kProgram, "\"" + std::string(typed) + "\" holds a character that cannot be typed");
      status_ = exit_status::kTrouble;
      return;
    }
    // A word met again is printed as its first lookup printed it, from the forms' parts or the
    // JSON kept: the lookup depends on the word and the dictionary alone.
    LookedUp looked_up{{}, CarriesHoiOrNga(*word)};
    if (json_) {
      looked_up.printed[0] = json_printed_.Add([&](std::string& json) {
        AppendLookupJson(dictionary_, *word, json);
        json += '\n';
      });
    } else {
      looked_up.printed = text_.Of(*word);
    }
    Print(by_typing_.emplace(typed, looked_up).first->second);
  }

  // Each word of standard input, blanks and line ends between them. Of a word longer than any
  // that can be looked up only enough is kept to say so: a line without end takes no memory.
  void LookUpStandardInput() {
    std::string cut;  // the start of a word that a read ended
    char buffer[1 << 14];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
      const char* const end = buffer + read;
      for (const char* at = buffer; at < end;) {
        const char* const word_end = std::find_if(at, end, [](char c) { return IsBlank(c); });
        const std::string_view piece(at, static_cast<std::size_t>(word_end - at));
        const std::string_view kept = piece.substr(0, kLongestWord + 1 - cut.size());
        if (word_end == end) {
          cut += kept;
          break;
        }
        if (!cut.empty()) {
          cut += kept;
          LookUp(cut);
          cut.clear();
        } else if (!piece.empty()) {
          LookUp(kept);
        }
        at = word_end + 1;
      }
    }
    if (!cut.empty()) LookUp(cut);
    if (std::ferror(stdin)) {
      Complain(kProgram, "cannot read standard input");
      status_ = exit_status::kTrouble;
    }
  }

  // Writes what is held back; the exit status.
  int Finish() {
    output_.Write();
    if (output_.error() != 0) ComplainOutputFailure(kProgram, output_.error());
    return status_;
  }

 private:
  // The pieces of kept text that a word's lookup prints, and whether the word carries hỏi or ngã.
  struct LookedUp {
    LookupText::Printed printed;  // the JSON's line the first, the second empty
    bool marked;
  };

  void Print(const LookedUp& looked_up) {
    if (!looked_up.marked && status_ == exit_status::kDone) status_ = exit_status::kNotClean;
    const LookupText::Printed& pieces = looked_up.printed;
    if (json_) {
      output_.Add(json_printed_[pieces[0]]);  // a line a word
    } else {
      // The lines of two words stand apart by an empty line, most often the line end that opens
      // the first form's part.
      std::size_t next = 0;
      if (printed_any_) {
        if (const auto widened = text_.WithLineEndBefore(pieces[0])) {
          output_.Add(text_[*widened]);
          next = 1;
        } else {
          output_.Add("\n");
        }
      }
      printed_any_ = true;
      for (; next < pieces.size(); ++next) output_.Add(text_[pieces[next]]);
    }
    if (output_.error() != 0) ComplainOutputFailure(kProgram, output_.error());
  }

  const Dictionary& dictionary_;
  bool json_;
  LookupText text_;
  TextChunks json_printed_;  // each word's JSON once
  // Each spelling typed, to its word and what the word's lookup prints.
  using TypingAllocator = NodeAllocator<std::pair<const std::string, LookedUp>>;
  NodeArena nodes_;
  std::unordered_map<std::string, LookedUp, WordHash, std::equal_to<>, TypingAllocator> by_typing_;
  // The output of many words runs to megabytes: written from where it is kept, in large pieces.
  GatheredOutput output_{STDOUT_FILENO};
  bool printed_any_ = false;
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
