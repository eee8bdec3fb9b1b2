// A project's own settings: a file named .vantole in the checked file's folder or one above it,
// found as .editorconfig is (project_file_cache.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "check/settings.h"

namespace vantole {

inline constexpr std::string_view kProjectFileName = ".vantole";

// Lines of "name = value", blank lines and lines that start with # or ;:
//   tone-placement = old|new   report the other placement (the last one given counts)
//   words = SPELLING...        spellings never reported, several a line, any number of lines
// The settings in `text`, or nullopt with `error` ("line N: why").
std::optional<Settings> ParseProjectSettings(std::string_view text, std::string& error);

struct ProjectFile {
  std::string path;   // empty when none was found
  Settings settings;  // none found, or one that cannot be used: empty
  std::string error;  // why the one found cannot be used ("PATH: line 2: ...")
};

// The project file at `path`, which is there.
ProjectFile ReadProjectFile(const std::string& path);

}  // namespace vantole
