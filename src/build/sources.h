// The word lists and the definitions file, read as UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantole {

struct DefinedWord {
  std::string word;
  std::vector<std::string> definitions;  // in the order of the file
};

// One word a line; blank lines are passed over.
std::vector<std::string> ParseWordList(std::string_view text);
std::vector<std::string> ReadWordList(const std::string& path);

// A JSON object from each word to an array of senses, each an object whose "definition" member is
// a string; other members are passed over. SourceError, naming `name`, for any other shape.
std::vector<DefinedWord> ParseDefinitions(std::string_view json, const std::string& name);
std::vector<DefinedWord> ReadDefinitions(const std::string& path);

}  // namespace vantole
