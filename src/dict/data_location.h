// Where the programs find the data file: the one named, else the first that exists of the
// current folder's, the user's and the system's data folders, the one installed beside the
// program, and the one of the prefix the build was configured for.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantole {

inline constexpr char kDataFileName[] = "vantole.dat";

// What the search reads of the process's surroundings; unset variables are nullopt.
struct DataSearchPlaces {
  std::optional<std::string> vantole_data;   // $VANTOLE_DATA
  std::optional<std::string> xdg_data_home;  // $XDG_DATA_HOME
  std::optional<std::string> xdg_data_dirs;  // $XDG_DATA_DIRS
  std::optional<std::string> home;           // $HOME
  std::string beside_program;                // share/vantole reached from the program's folder
  std::string installed;                     // share/vantole of the configured prefix
};

// The places of the running process.
DataSearchPlaces CurrentDataSearchPlaces();

struct DataFileChoice {
  std::string path;                 // the file to open; empty when no place holds one
  std::vector<std::string> looked;  // the files looked for, in order, when none was named
};

// `named` (from --data), else $VANTOLE_DATA, both taken as they are; else the first file that
// exists of DataFileCandidates.
DataFileChoice ChooseDataFile(const std::optional<std::string>& named,
                              const DataSearchPlaces& places);

// ./vantole.dat, then vantole/vantole.dat under $XDG_DATA_HOME (~/.local/share) and each of
// $XDG_DATA_DIRS (/usr/local/share:/usr/share), then in the folder beside the program and in the
// configured one; each once.
std::vector<std::string> DataFileCandidates(const DataSearchPlaces& places);

}  // namespace vantole
