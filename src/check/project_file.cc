/*
 * Turns lines of "name = value" into settings, and reads such a file from disk with its path put
 * before any error. The error string is both the result and the stop signal: the first bad line
 * fills it, the lines after it are passed over, and the settings gathered so far are dropped.
 */
#include "check/project_file.h"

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

// `error` must come in empty: text left in it would make every line be skipped and the result
// nullopt.
std::optional<Settings> ParseProjectSettings(std::string_view text, std::string& error) {
  if (FindInvalidUtf8(text)) {
    error = "not UTF-8 text";
    return std::nullopt;
  }
  Settings settings;
  // A byte order mark left in place would become part of the first line's name.
  text.remove_prefix(ByteOrderMarkSize(text));
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    if (!error.empty()) return;
    line = TrimBlanks(line);
    if (line.empty() || line.front() == '#' || line.front() == ';') return;
    const auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
    };
    // Splits at the first equals sign, so "words = a=b" gives the name "words" and the value
    // "a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return fail("not a setting: name = value");
    const std::string_view name = TrimBlanks(line.substr(0, equals));
    const std::string_view value = TrimBlanks(line.substr(equals + 1));
    if (name == "words") {
      // Adds to the words of earlier lines rather than replacing them.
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

ProjectFile ReadProjectFile(const std::string& path) {
  const FileBytes read = ReadRegularFile(path, kLargestProjectFile);
  if (!read.bytes) return {path, {}, path + ": " + read.error};
  ProjectFile found{path, {}, {}};
  // found.error is still empty here, as the parser needs; on failure found.settings stays empty.
  if (std::optional<Settings> settings = ParseProjectSettings(*read.bytes, found.error)) {
    found.settings = std::move(*settings);
  } else {
    found.error = path + ": " + found.error;
  }
  return found;
}

}  // namespace vantole
