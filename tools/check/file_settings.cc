#include "file_settings.h"

#include "check/project_file.h"

namespace vantole {

std::optional<FileSettings> FileSettingsFinder::For(const std::string& path, std::string& error) {
  ProjectFile project = FindProjectFile(path);
  if (!project.error.empty()) {
    error = project.error;
    return std::nullopt;
  }
  const std::optional<TonePlacement> placement =
      tone_placement_ ? tone_placement_ : project.settings.tone_placement;
  if (project.settings.words.empty()) return FileSettings{&own_words_, placement};
  auto [joined, added] = joined_.try_emplace(project.path);
  if (added) {
    joined->second = own_words_;
    joined->second.merge(project.settings.words);
  }
  return FileSettings{&joined->second, placement};
}

}  // namespace vantole
