// The word lists and the definitions file, read as UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantole {

// Limits on what a source may hold, far above what real ones do (the word list is 1 MB, the
// definitions 11 MB, nested 3 deep, their longest string 518 bytes), so that a hostile file is
// refused before it costs much memory or stack.
inline constexpr std::size_t kMaxTextSourceBytes = 64 << 20;
inline constexpr std::size_t kMaxWordLineBytes = 4096;
inline constexpr std::size_t kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonStringBytes = 64 << 10;

struct DefinedWord {
  std::string word;
  std::vector<std::string> definitions;  // in the order of the file
};

// One word a line; blank lines are passed over. SourceError, naming `name` and the line, for text
// that is no word list: bytes that are not UTF-8, control characters, a line that is too long.
std::vector<std::string> ParseWordList(std::string_view text, const std::string& name);
std::vector<std::string> ReadWordList(const std::string& path);

// A JSON object from each word to an array of senses, each an object whose "definition" member is
// a string; other members are passed over. SourceError, naming `name` and the place, for any other
// shape, text that is not UTF-8, and nesting or strings beyond the limits above.
std::vector<DefinedWord> ParseDefinitions(std::string_view json, const std::string& name);
std::vector<DefinedWord> ReadDefinitions(const std::string& path);

struct SenseText {
  bool is_example;  // a sense's "example", else its "definition"
  std::string text;
};

// The definitions and usage examples of the senses of such a file, in file order, with the same
// refusals.
std::vector<SenseText> ParseSenseTexts(std::string_view json, const std::string& name);

}  // namespace vantole
