// The running Vietnamese text that the companion frequency file is counted from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantole {

// The definitions and usage examples (split at their "~") of a definitions file.
std::vector<std::string> DefinitionsText(std::string_view json, const std::string& name);

// The strings of every .ftl, .properties and .dtd file under `directory`, files in the order of
// their paths so that the same files give the same text; SourceError when it cannot be read.
std::vector<std::string> LanguagePackText(const std::string& directory);

// `lines` without blank ones and without a repeat of an earlier line, one a line: the language
// packs of two programs share many strings, which would count twice and could fall on both
// sides of a learn/test split.
std::string JoinDistinctLines(const std::vector<std::string>& lines);

}  // namespace vantole
