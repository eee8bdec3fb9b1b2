#include "options.h"

#include "cli/data_file_option.h"

namespace vantole {

void AddCheckOptions(CLI::App& app, CheckOptions& options) {
  AddDataFileOption(app, options.data);
  app.add_option("--words", options.words, "The user's own spellings, never reported")
      ->type_name("FILE");
  app.add_flag("--json", options.json, "One JSON object a line per finding");
  app.add_option("files", options.files, "The texts to check; none or - is standard input")
      ->type_name("FILE");
}

}  // namespace vantole
