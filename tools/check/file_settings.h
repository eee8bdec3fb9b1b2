// What each checked file is checked with: the run's words and tone placement, with those of the
// file's project file (.vantole).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "check/word_list.h"
#include "text/tone_placement.h"

namespace vantole {

struct FileSettings {
  const OwnWords* own_words;
  std::optional<TonePlacement> tone_placement;
};

// The settings of each file, its project file's words joined to the run's once for each project.
class FileSettingsFinder {
 public:
  // `own_words` and `tone_placement` are the run's: --words and the user's list, and
  // --tone-placement, which wins over a project's.
  FileSettingsFinder(const OwnWords& own_words, std::optional<TonePlacement> tone_placement)
      : own_words_(own_words), tone_placement_(tone_placement) {}

  // The settings of the file at `path`, or nullopt with `error` for a project file that cannot
  // be used.
  std::optional<FileSettings> For(const std::string& path, std::string& error);

 private:
  const OwnWords& own_words_;
  std::optional<TonePlacement> tone_placement_;
  std::map<std::string, OwnWords> joined_;  // by project file
};

}  // namespace vantole
