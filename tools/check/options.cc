#include "options.h"

#include "cli/data_file_option.h"

namespace vantole {

void AddCheckOptions(CLI::App& app, CheckOptions& options) {
  AddDataFileOption(app, options.data);
  app.add_option("--words", options.words,
                 "The user's own spellings, never reported; read besides\n"
                 "$XDG_CONFIG_HOME/vantole/words (~/.config/vantole/words) when it exists")
      ->type_name("FILE");
  app.add_option_function<std::string>(
         "--format",
         [&options](const std::string& name) { options.format = *ParseDocumentFormat(name); },
         "What the files are; auto (the default) goes by the extension:\n"
         ".md .markdown, .html .htm .xhtml, .tex; anything else is text")
      ->type_name("text|markdown|html|tex|auto")
      ->check(CLI::Validator(
          [](const std::string& name) {
            return ParseDocumentFormat(name)
                       ? std::string()
                       : "takes text, markdown, html, tex or auto, not " + name;
          },
          ""));
  app.add_option_function<std::string>(
         "--columns",
         [&options](const std::string& unit) {
           options.columns = unit == "bytes" ? ColumnUnit::kBytes : ColumnUnit::kChars;
         },
         "Columns in characters (the default) or bytes")
      ->type_name("chars|bytes")
      ->check(CLI::Validator(
          [](const std::string& unit) {
            return unit == "chars" || unit == "bytes" ? std::string()
                                                      : "takes chars or bytes, not " + unit;
          },
          ""));
  app.add_option_function<std::string>(
         "--tone-placement",
         [&options](const std::string& rule) {
           options.tone_placement = rule == "old" ? TonePlacement::kOld : TonePlacement::kNew;
         },
         "Report a tone in oa, oe or uy placed by the other rule: old (hòa, thủy) or new\n"
         "(hoà, thuỷ)")
      ->type_name("old|new")
      ->check(CLI::Validator(
          [](const std::string& rule) {
            return rule == "old" || rule == "new" ? std::string() : "takes old or new, not " + rule;
          },
          ""));
  app.add_flag("--json", options.json, "One JSON object a line per finding");
  app.add_option("-j,--jobs", options.jobs,
                 "Check a text on N threads at once, up to 1024 (the default: one a core);\n"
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
