/*
 * Binds the data file option to a caller's variable, words the help on the search, and turns a
 * choice without a path into a complaint.
 */
#include "cli/data_file_option.h"

#include "cli/program_main.h"
#include "dict/data_location.h"

namespace vantole {

void AddDataFileOption(CLI::App& app, std::optional<std::string>& named) {
  // CLI11 keeps a reference to `named` and fills it while parsing, so `named` must outlive the
  // parse of `app`.
  app.add_option("--data", named, "The data file (see below for the default)")->type_name("FILE");
}

std::string DataFileSearchNote() {
  return "Without a data file named, $VANTOLE_DATA names it; else the first found of "
         "./vantole.dat, $XDG_DATA_HOME/vantole/ (~/.local/share/vantole/), vantole/ in each of "
         "$XDG_DATA_DIRS (/usr/local/share:/usr/share), ../share/vantole/ from the program's "
         "folder, and " +
         CurrentDataSearchPlaces().installed + "/ is read.\n\n";
}

std::optional<std::string> FindDataFile(std::string_view program,
                                        const std::optional<std::string>& named) {
  const DataFileChoice choice = ChooseDataFile(named, CurrentDataSearchPlaces());
  // An empty path stands for no file found; the places in `looked` are then joined as "a, b" for
  // the complaint.
  if (!choice.path.empty()) return choice.path;
  std::string places;
  for (const std::string& place : choice.looked) places += (places.empty() ? "" : ", ") + place;
  Complain(program, std::string("cannot find ") + kDataFileName + " (looked for " + places +
                        "); name one with --data FILE or VANTOLE_DATA");
  return std::nullopt;
}

}  // namespace vantole
