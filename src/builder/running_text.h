// The running Vietnamese text that the companion frequency file is counted from, and where each
// of its lines comes from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantole {

// The strings of one source file, under the name it is known by in the running text.
struct SourceText {
  std::string name;
  std::vector<std::string> lines;
};

// The definitions and usage examples (split at their "~") of a definitions file.
std::vector<std::string> DefinitionsText(std::string_view json, const std::string& name);

// The strings of every .ftl, .properties and .dtd file under `directory`, a source for each file
// named by its path from the folder's parent (l10n/pack/file.ftl), in the order of those paths so
// that the same files give the same text; SourceError when it cannot be read.
std::vector<SourceText> LanguagePackText(const std::string& directory);

// The translations of every message catalog (.mo) under `directory`, cleaned by
// CleanCatalogString and split at their line ends, a source for each catalog named and ordered
// as by LanguagePackText; SourceError for a folder that cannot be read or a damaged catalog.
std::vector<SourceText> CatalogText(const std::string& directory);

// The running text, one string a line, and the note of its sources: for each source in turn, a
// line "COUNT NAME" of how many lines of the text it gave. A blank line, or a repeat of an
// earlier one, is left out: the language packs of two programs share many strings, which would
// count twice and could fall on both sides of a learn/test split; a repeat is the first source's.
struct RunningText {
  std::string text;
  std::string line_sources;
  // The size of `text` after each source's lines, in the sources' order.
  std::vector<std::size_t> source_ends;
};
RunningText JoinDistinctLines(const std::vector<SourceText>& sources);

}  // namespace vantole
