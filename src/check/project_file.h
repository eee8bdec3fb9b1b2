// A project's own settings: a file named .vantole in the checked file's folder or one above it,
// found as .editorconfig is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "check/word_list.h"
#include "text/tone_placement.h"

namespace vantole {

inline constexpr std::string_view kProjectFileName = ".vantole";

// Lines of "name = value", blank lines and lines that start with # or ;:
//   tone-placement = old|new   report the other placement (the last one given counts)
//   words = SPELLING...        spellings never reported, several a line, any number of lines
struct ProjectSettings {
  OwnWords words;
  std::optional<TonePlacement> tone_placement;
};

struct ProjectFile {
  std::string path;          // empty when none was found
  ProjectSettings settings;  // none found: empty
  std::string error;         // why the one found cannot be used ("PATH: line 2: ...")
};

// The settings in `text`, or nullopt with `error` ("line N: why").
std::optional<ProjectSettings> ParseProjectSettings(std::string_view text, std::string& error);

// The nearest project file of the file at `path` (relative to the current folder, or
// absolute): in its folder, then each one above up to the root. For standard input ("-") the
// search starts in the current folder.
ProjectFile FindProjectFile(const std::string& path);

}  // namespace vantole
