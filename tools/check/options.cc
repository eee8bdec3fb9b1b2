#include "options.h"

#include <functional>
#include <utility>
#include <vector>

#include "cli/data_file_option.h"

namespace vantole {

namespace {

template <typename T>
using Choices = std::vector<std::pair<std::string, T>>;

// An option whose value is one of `choices`, named in the help as "a|b|c" and refused otherwise
// with "takes a, b or c, not X".
template <typename T>
void AddChoiceOption(CLI::App& app, const std::string& name, const std::string& help,
                     const Choices<T>& choices, std::function<void(T)> set) {
  std::string names;
  std::string listed;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    names += (i > 0 ? "|" : "") + choices[i].first;
    listed += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i].first;
  }
  // The value of a choice's name, or nullptr.
  const auto find = [choices](const std::string& value) -> const T* {
    for (const auto& [choice, meaning] : choices) {
      if (choice == value) return &meaning;
    }
    return nullptr;
  };
  app.add_option_function<std::string>(
         name, [find, set](const std::string& value) { set(*find(value)); }, help)
      ->type_name(names)
      ->check(CLI::Validator(
          [find, listed](const std::string& value) {
            return find(value) ? std::string() : "takes " + listed + ", not " + value;
          },
          ""));
}

}  // namespace

void AddCheckOptions(CLI::App& app, CheckOptions& options) {
  AddDataFileOption(app, options.data);
  app.add_option("--words", options.words,
                 "The user's own spellings, never reported; read besides\n"
                 "$XDG_CONFIG_HOME/vantole/words (~/.config/vantole/words) when it exists")
      ->type_name("FILE");
  AddChoiceOption<DocumentFormat>(app, "--format",
                                  "What the files are; auto (the default) goes by the extension:\n"
                                  ".md .markdown, .html .htm .xhtml, .tex; anything else is text",
                                  {{"text", DocumentFormat::kText},
                                   {"markdown", DocumentFormat::kMarkdown},
                                   {"html", DocumentFormat::kHtml},
                                   {"tex", DocumentFormat::kTex},
                                   {"auto", DocumentFormat::kAuto}},
                                  [&options](DocumentFormat format) { options.format = format; });
  AddChoiceOption<ColumnUnit>(
      app, "--columns",
      "Columns in characters, a letter with its marks one (the default), in code points\n"
      "(as Emacs counts) or in bytes (as vim counts)",
      {{"chars", ColumnUnit::kChars},
       {"codepoints", ColumnUnit::kCodePoints},
       {"bytes", ColumnUnit::kBytes}},
      [&options](ColumnUnit unit) { options.columns = unit; });
  AddChoiceOption<TonePlacement>(
      app, "--tone-placement",
      "Report a tone in oa, oe or uy placed by the other rule: old (hòa, thủy) or new\n"
      "(hoà, thuỷ)",
      {{"old", TonePlacement::kOld}, {"new", TonePlacement::kNew}},
      [&options](TonePlacement rule) { options.tone_placement = rule; });
  app.add_flag("--json", options.json, "One JSON object a line per finding");
  app.add_option("-j,--jobs", options.jobs,
                 "Check a text on N threads at once, up to 1024 (the default: one a core,\n"
                 "past 8 cores one fewer, from a pipe two fewer);\n"
                 "the findings come in text order all the same")
      ->type_name("N")
      ->check(CLI::Range(1, 1024));
  CLI::Option* diff = app.add_flag_callback(
      "--diff", [&options] { options.mode = CheckMode::kDiff; },
      "Print the strong findings' changes as a unified diff; change nothing");
  CLI::Option* fix = app.add_flag_callback(
      "--fix", [&options] { options.mode = CheckMode::kFix; },
      "Write the strong findings' changes into the files (standard input: to standard output)");
  CLI::Option* lsp = app.add_flag_callback(
      "--lsp", [&options] { options.mode = CheckMode::kServer; },
      "Serve editors over the Language Server Protocol on standard input and output");
  diff->excludes(fix)->excludes(lsp);
  fix->excludes(lsp);
  CLI::Option* files =
      app.add_option("files", options.files, "The texts to check; none or - is standard input")
          ->type_name("FILE");
  lsp->excludes(files);
}

}  // namespace vantole
