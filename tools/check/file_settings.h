// What each checked file is checked with: the run's words and tone placement, with those of the
// file's project file (.vantole).
#pragma once

#include <string>
#include <unordered_map>

#include "check/project_file_cache.h"
#include "check/settings.h"

namespace vantole {

// The settings of each file, each project file found and read once, and its words joined to the
// run's once.
class FileSettingsFinder {
 public:
  // `command_line` is the run's: --tone-placement, --words and the user's list.
  explicit FileSettingsFinder(const Settings& command_line) : command_line_(command_line) {}

  // The settings of the file at `path`, as long as this lives, or nullptr with `error` for a
  // project file that cannot be used.
  const EffectiveSettings* For(const std::string& path, std::string& error);

 private:
  const Settings& command_line_;
  RunProjectFiles project_files_;
  std::unordered_map<const ProjectFile*, EffectiveSettings> by_project_;
};

}  // namespace vantole
