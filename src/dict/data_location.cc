/*
 * Finds the data file by trying places in order of precedence. The environment and the program's
 * own folder are first gathered into a plain struct, from which the candidate list is built
 * without reading the environment again. A path given by name or by variable bypasses the search;
 * otherwise the first candidate that exists wins.
 */
#include "dict/data_location.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace vantole {

namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// An empty variable counts as unset, as the XDG base directories have it.
std::string OrDefault(const std::optional<std::string>& value, std::string fallback) {
  return value && !value->empty() ? *value : fallback;
}

// Keeps the first position of a repeated file, since the order of the list is the order of
// precedence.
void AddOnce(std::vector<std::string>& candidates, const std::string& file) {
  if (std::find(candidates.begin(), candidates.end(), file) == candidates.end()) {
    candidates.push_back(file);
  }
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder + (folder.ends_with('/') ? "" : "/") + name;
}

// Relative folders are ignored, as the XDG base directories have it.
void AddFolder(std::vector<std::string>& candidates, const std::string& folder) {
  if (folder.starts_with('/')) AddOnce(candidates, Join(folder, kDataFileName));
}

// stat follows symbolic links, so a link whose target is gone counts as absent.
bool Exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

// An install moved to another prefix (cmake --install --prefix) keeps its data where the
// program's own folder leads; empty when the program cannot be found.
std::string DataFolderBesideProgram() {
  // The overload with an error code does not throw, so a failed read of the link just yields no
  // folder.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
  return (program.parent_path() / VANTOLE_DATA_DIR_FROM_PROGRAM).lexically_normal().string();
}

}  // namespace

DataSearchPlaces CurrentDataSearchPlaces() {
  return {Variable("VANTOLE_DATA"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS"),
          Variable("HOME"),         DataFolderBesideProgram(), VANTOLE_INSTALLED_DATA_DIR};
}

std::vector<std::string> DataFileCandidates(const DataSearchPlaces& places) {
  std::vector<std::string> candidates{std::string("./") + kDataFileName};
  const std::string home = OrDefault(places.home, "");
  // With neither variable set the fallback is empty too, and the step below is skipped rather than
  // searching from the root.
  const std::string data_home =
      OrDefault(places.xdg_data_home, home.empty() ? "" : home + "/.local/share");
  if (!data_home.empty()) AddFolder(candidates, Join(data_home, "vantole"));
  const std::string dirs = OrDefault(places.xdg_data_dirs, "/usr/local/share:/usr/share");
  // Running while start <= size takes in the last folder, which no colon ends. "/a::/b" gives
  // "/a", an empty piece that is skipped, and "/b"; start is then 7, past the size of 6.
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string folder = dirs.substr(start, end - start);
    if (!folder.empty()) AddFolder(candidates, Join(folder, "vantole"));
    start = end + 1;
  }
  AddFolder(candidates, places.beside_program);
  AddFolder(candidates, places.installed);
  return candidates;
}

DataFileChoice ChooseDataFile(const std::optional<std::string>& named,
                              const DataSearchPlaces& places) {
  // A named file is taken without a check that it exists, and the list of places looked in stays
  // empty.
  if (named) return {*named, {}};
  if (places.vantole_data && !places.vantole_data->empty()) return {*places.vantole_data, {}};
  // The path stays empty when no candidate exists, while `looked` still holds every place for the
  // caller.
  DataFileChoice choice{{}, DataFileCandidates(places)};
  for (const std::string& candidate : choice.looked) {
    if (Exists(candidate)) {
      choice.path = candidate;
      break;
    }
  }
  return choice;
}

}  // namespace vantole
