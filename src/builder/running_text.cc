#include "builder/running_text.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "builder/l10n_strings.h"
#include "builder/source_error.h"
#include "builder/source_file.h"
#include "builder/sources.h"
#include "text/trim_blanks.h"

namespace vantole {

namespace {

void AddPieces(std::vector<std::string>& out, std::string_view text, char separator) {
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    out.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::vector<std::string> DefinitionsText(std::string_view json, const std::string& name) {
  std::vector<std::string> lines;
  for (const SenseText& sense : ParseSenseTexts(json, name)) {
    AddPieces(lines, sense.text, sense.is_example ? '~' : '\n');
  }
  return lines;
}

std::vector<std::string> LanguagePackText(const std::string& directory) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    L10nFormat format;
    if (it->is_regular_file() && L10nFormatOf(it->path().filename().string(), format)) {
      files.push_back(it->path());
    }
  }
  if (error) throw SourceError(directory + ": cannot read: " + error.message());
  std::sort(files.begin(), files.end());
  std::vector<std::string> lines;
  for (const fs::path& file : files) {
    L10nFormat format;
    L10nFormatOf(file.filename().string(), format);
    for (std::string& line :
         ExtractL10nStrings(ReadSourceFile(file.string(), kMaxTextSourceBytes), format)) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

std::string JoinDistinctLines(const std::vector<std::string>& lines) {
  std::unordered_set<std::string_view> seen;
  std::string out;
  for (const std::string& raw : lines) {
    const std::string_view line = TrimBlanks(raw);
    if (line.empty() || line.find('\n') != std::string_view::npos || !seen.insert(line).second) {
      continue;
    }
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace vantole
