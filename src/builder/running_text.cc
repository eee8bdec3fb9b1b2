/*
 * Gathers lines of text from definitions, language packs and message catalogs, then joins them
 * into one text without repeats. The two folder readers share FolderText, which walks and sorts
 * the files and leaves to a callback which ones to take and how to read them. Splitting may leave
 * blank or untrimmed pieces; JoinDistinctLines trims and drops them, so they need no care earlier.
 */
#include "builder/running_text.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "builder/catalog_string.h"
#include "builder/l10n_strings.h"
#include "builder/message_catalog.h"
#include "builder/source_error.h"
#include "builder/source_file.h"
#include "builder/sources.h"
#include "text/trim_blanks.h"

namespace vantole {

namespace {

namespace fs = std::filesystem;

// "a~~b" split at '~' gives "a", "" and "b", while "a~" gives only "a", as nothing remains after
// the separator.
void AddPieces(std::vector<std::string>& out, std::string_view text, char separator) {
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    out.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// The text of each regular file under `directory` that `read` takes (it returns false for a file
// of another kind), in path order, each named by its path from the folder's parent.
template <typename Read>
std::vector<SourceText> FolderText(const std::string& directory, Read read) {
  fs::path root = fs::path(directory).lexically_normal();
  // A trailing slash leaves the path without a file name, which the source names below need:
  // "data/l10n/" becomes "data/l10n".
  if (!root.has_filename()) root = root.parent_path();
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file()) files.push_back(it->path());
  }
  // A failed open or step also ends the loop, so the error is looked at only here, before a
  // partial list could be used.
  if (error) throw SourceError(directory + ": cannot read: " + error.message());
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  std::vector<SourceText> sources;
  for (const fs::path& file : files) {
    // With the root "data/l10n", the file "data/l10n/pack/a.ftl" is named "l10n/pack/a.ftl".
    SourceText source{(root.filename() / file.lexically_relative(root)).generic_string(), {}};
    if (read(file, source.lines)) sources.push_back(std::move(source));
  }
  return sources;
}

}  // namespace

std::vector<std::string> DefinitionsText(std::string_view json, const std::string& name) {
  std::vector<std::string> lines;
  for (const SenseText& sense : ParseSenseTexts(json, name)) {
    AddPieces(lines, sense.text, sense.is_example ? '~' : '\n');
  }
  return lines;
}

std::vector<SourceText> LanguagePackText(const std::string& directory) {
  return FolderText(directory, [](const fs::path& file, std::vector<std::string>& lines) {
    L10nFormat format;
    // Judged by name alone, so files of other kinds are not even opened.
    if (!L10nFormatOf(file.filename().string(), format)) return false;
    lines = ExtractL10nStrings(ReadSourceFile(file.string(), kMaxTextSourceBytes), format);
    return true;
  });
}

std::vector<SourceText> CatalogText(const std::string& directory) {
  return FolderText(directory, [](const fs::path& file, std::vector<std::string>& lines) {
    if (file.extension() != ".mo") return false;
    const std::string path = file.string();
    for (const std::string& translation :
         ReadCatalogTranslations(ReadSourceFile(path, kMaxTextSourceBytes), path)) {
      AddPieces(lines, CleanCatalogString(translation), '\n');
    }
    return true;
  });
}

RunningText JoinDistinctLines(const std::vector<SourceText>& sources) {
  // Holds views of the sources' lines, which stay put during the call; views into out.text would
  // dangle as it grows.
  std::unordered_set<std::string_view> seen;
  RunningText out;
  for (const SourceText& source : sources) {
    std::size_t count = 0;
    for (const std::string& raw : source.lines) {
      const std::string_view line = TrimBlanks(raw);
      // The insert comes last, so only lines fit for the text are remembered. Sources {ab, cd} and
      // {ab, e} give counts 2 and 1 and ends 6 and 8.
      if (line.empty() || line.find('\n') != std::string_view::npos || !seen.insert(line).second) {
        continue;
      }
      out.text += line;
      out.text += '\n';
      ++count;
    }
    out.line_sources += std::to_string(count) + ' ' + source.name + '\n';
    out.source_ends.push_back(out.text.size());
  }
  return out;
}

}  // namespace vantole
