/*
 * Finds a path's project file, then the settings joined for it, made on first use and kept.
 */
#include "file_settings.h"

namespace vantole {

const EffectiveSettings* FileSettingsFinder::For(const std::string& path, std::string& error) {
  const ProjectFile& project = project_files_.For(path);
  if (!project.error.empty()) {
    error = project.error;
    return nullptr;
  }
  auto known = by_project_.find(&project);
  if (known == by_project_.end()) {
    known = by_project_
                .emplace(&project, EffectiveSettings({.command_line = &command_line_,
                                                      .project = &project.settings}))
                .first;
  }
  // An unordered_map leaves its elements in place as it grows, so pointers given earlier stay
  // good.
  return &known->second;
}

}  // namespace vantole
