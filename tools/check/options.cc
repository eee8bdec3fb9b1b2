/*
 * Declares vantole-check's command line on a CLI11 app and decides whether its lines are colored.
 * AddCheckOptions ties the options to fields of the caller's CheckOptions by reference, so that
 * object must outlive the parse. Options with a fixed set of values go through AddChoiceOption,
 * whose one lookup serves both to refuse a value and to store it. IsColored then turns the parsed
 * ColorWhen into a yes or no.
 */
#include "options.h"

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/count_option.h"
#include "cli/data_file_option.h"

namespace vantole {

namespace {

template <typename T>
using Choices = std::vector<std::pair<std::string, T>>;

template <typename T, std::size_t n>
Choices<T> ChoicesOf(const std::pair<std::string_view, T> (&names)[n]) {
  // The range constructor builds each pair in place, which the explicit conversion from
  // string_view to string needs.
  return Choices<T>(std::begin(names), std::end(names));
}

// An option whose value is one of `choices`, named in the help as "a|b|c" and refused otherwise
// with "takes a, b or c, not X". With `bare`, it takes a value only after "=" and stands alone
// for `bare`, as grep's --color does, so that the argument after it is never its value.
template <typename T>
void AddChoiceOption(CLI::App& app, const std::string& name, const std::string& help,
                     const Choices<T>& choices, std::function<void(T)> set,
                     std::optional<T> bare = std::nullopt) {
  std::string names;
  std::string listed;
  // For auto, always and never, names becomes "auto|always|never" and listed "auto, always or
  // never"; two choices are joined by " or " with no comma.
  for (std::size_t i = 0; i < choices.size(); ++i) {
    names += (i > 0 ? "|" : "") + choices[i].first;
    listed += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i].first;
  }
  // The value of a choice's name, or nullopt.
  const auto find = [choices, bare](const std::string& value) -> std::optional<T> {
    // Without bare, "true" is looked up like any other name.
    if (bare && value == "true") return bare;  // how CLI11 gives a flag without a value
    for (const auto& [choice, meaning] : choices) {
      if (choice == value) return meaning;
    }
    return std::nullopt;
  };
  // The captures are copies because the app calls this while parsing, when AddChoiceOption has
  // returned and the temporary lists passed as choices are gone.
  const auto apply = [find, set](const std::string& value) { set(*find(value)); };
  CLI::Option* option =
      bare ? app.add_flag(name)->each(apply) : app.add_option_function<std::string>(name, apply);
  option->description(help)
      ->type_name(bare ? "[=" + names + "]" : names)
      ->check(CLI::Validator(
          [find, listed](const std::string& value) {
            // CLI11 takes an empty string as acceptance and any other text as the complaint.
            return find(value) ? std::string() : "takes " + listed + ", not " + value;
          },
          ""));
}

}  // namespace

void AddCheckOptions(CLI::App& app, CheckOptions& options) {
  AddDataFileOption(app, options.data);
  app.add_option("--words", options.words,
                 "The user's own spellings, never reported; read besides "
                 "$XDG_CONFIG_HOME/vantole/words (~/.config/vantole/words) when it exists")
      ->type_name("FILE");
  // auto is settled file by file in FileChecker::CheckFile, where standard input, having no
  // extension, counts as text.
  AddChoiceOption<DocumentFormat>(app, "--format",
                                  "What the files are; auto (the default) goes by the extension: "
                                  ".md .markdown, .html .htm .xhtml, .tex; anything else is text",
                                  ChoicesOf(kDocumentFormatNames),
                                  [&options](DocumentFormat format) { options.format = format; });
  AddChoiceOption<ColumnUnit>(app, "--columns",
                              "Columns in characters, a letter and its marks one (the default), in "
                              "code points (as Emacs counts) or in bytes (as vim counts)",
                              {{"chars", ColumnUnit::kChars},
                               {"codepoints", ColumnUnit::kCodePoints},
                               {"bytes", ColumnUnit::kBytes}},
                              [&options](ColumnUnit unit) { options.columns = unit; });
  AddChoiceOption<TonePlacement>(
      app, "--tone-placement",
      "Report a tone in oa, oe or uy placed by the other rule: old (hòa, thủy) or new "
      "(hoà, thuỷ)",
      ChoicesOf(kTonePlacementNames),
      [&options](TonePlacement rule) { options.tone_placement = rule; });
  AddChoiceOption<ColorWhen>(
      app, "--color",
      "Color the lines as grep does: auto (the default) when standard output is a terminal and "
      "NO_COLOR is not set; alone, always",
      {{"auto", ColorWhen::kAuto}, {"always", ColorWhen::kAlways}, {"never", ColorWhen::kNever}},
      [&options](ColorWhen when) { options.color = when; }, ColorWhen::kAlways);
  app.add_flag("--json", options.json, "One JSON object a line per finding");
  // The range starts at 1 because FileChecker::Stream reads a jobs count of 0 as no choice and
  // asks DefaultThreads instead.
  AddCountOption(app, "-j,--jobs", options.jobs, 1, 1024,
                 "Check a text on N threads at once, up to 1024 (the default: one a core, past 8 "
                 "cores from a pipe one fewer); the findings come in text order all the same");
  CLI::Option* diff = app.add_flag_callback(
      "--diff", [&options] { options.mode = CheckMode::kDiff; },
      "Print the strong findings' changes as a unified diff; change nothing");
  CLI::Option* fix = app.add_flag_callback(
      "--fix", [&options] { options.mode = CheckMode::kFix; },
      "Write the strong findings' changes into the files (standard input: to standard output)");
  CLI::Option* lsp = app.add_flag_callback(
      "--lsp", [&options] { options.mode = CheckMode::kServer; },
      "Serve editors over the Language Server Protocol on standard input and output");
  // The three callbacks write the same options.mode, so at most one may be given; excludes returns
  // the option it is called on, which lets diff name both others.
  diff->excludes(fix)->excludes(lsp);
  fix->excludes(lsp);
  CLI::Option* files =
      app.add_option("files", options.files,
                     "A folder's text and document files are checked, its subfolders too. With "
                     "no FILE, or for -, standard input is checked.")
          ->type_name("FILE");
  // Check hands over to Serve before it looks at options.files, so files named with --lsp would go
  // unread.
  lsp->excludes(files);
}

bool IsColored(ColorWhen when) {
  // An explicit always or never wins over the terminal and the environment.
  if (when != ColorWhen::kAuto) return when == ColorWhen::kAlways;
  const char* const no_color = std::getenv("NO_COLOR");
  const char* const term = std::getenv("TERM");
  // An empty NO_COLOR counts as not set, while any other value, even 0, turns color off; an unset
  // TERM does not stop color, but dumb does.
  return ::isatty(STDOUT_FILENO) == 1 && (no_color == nullptr || *no_color == '\0') &&
         (term == nullptr || std::string_view(term) != "dumb");
}

}  // namespace vantole
