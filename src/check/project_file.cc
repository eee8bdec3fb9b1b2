#include "check/project_file.h"

#include <filesystem>

#include "check/document/source_lines.h"
#include "file/regular_file.h"
#include "scan/text_lines.h"
#include "scan/utf8_validation.h"
#include "text/name_table.h"
#include "text/trim_blanks.h"

namespace vantole {

namespace {

// Far above any list of words a project keeps by hand.
constexpr std::size_t kLargestProjectFile = std::size_t{1} << 20;

}  // namespace

std::optional<ProjectSettings> ParseProjectSettings(std::string_view text, std::string& error) {
  if (FindInvalidUtf8(text)) {
    error = "not UTF-8 text";
    return std::nullopt;
  }
  ProjectSettings settings;
  text.remove_prefix(ByteOrderMarkSize(text));
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    if (!error.empty()) return;
    line = TrimBlanks(line);
    if (line.empty() || line.front() == '#' || line.front() == ';') return;
    const auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
    };
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return fail("not a setting: name = value");
    const std::string_view name = TrimBlanks(line.substr(0, equals));
    const std::string_view value = TrimBlanks(line.substr(equals + 1));
    if (name == "words") {
      settings.words.merge(ParseOwnWords(value));
    } else if (name == "tone-placement") {
      if (const std::optional<TonePlacement> placement = Named(kTonePlacementNames, value)) {
        settings.tone_placement = placement;
      } else {
        fail("tone-placement takes old or new, not " + std::string(value));
      }
    } else {
      fail("no setting " + std::string(name));
    }
  });
  if (!error.empty()) return std::nullopt;
  return settings;
}

ProjectFile FindProjectFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code failure;
  const fs::path start = path == "-" ? fs::current_path(failure)
                                     : fs::absolute(path, failure).lexically_normal().parent_path();
  if (failure) return {};
  for (fs::path folder = start;; folder = folder.parent_path()) {
    const fs::path candidate_path = folder / kProjectFileName;
    const std::string candidate = candidate_path.string();
    // A folder that cannot be searched is passed over, as one without the file.
    if (!fs::exists(fs::symlink_status(candidate_path, failure))) {
      if (folder == folder.parent_path()) return {};
      continue;
    }
    const FileBytes read = ReadRegularFile(candidate, kLargestProjectFile);
    if (read.bytes) {
      ProjectFile found{candidate, {}, {}};
      if (std::optional<ProjectSettings> settings =
              ParseProjectSettings(*read.bytes, found.error)) {
        found.settings = std::move(*settings);
      } else {
        found.error = candidate + ": " + found.error;
      }
      return found;
    }
    return {candidate, {}, candidate + ": " + read.error};
  }
}

}  // namespace vantole
