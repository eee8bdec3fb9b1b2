/*
 * Turns source text into word records, with the parsing kept apart from the reading so that text
 * already in memory can be parsed too. Both Read functions fetch the whole file through
 * ReadSourceFile and hand it to their Parse counterpart. Order and repeated lines of a word list
 * are kept.
 */
#include "build/sources.h"

#include "build/files.h"
#include "build/json_reader.h"

namespace vantole {

std::vector<std::string> ParseWordList(std::string_view text) {
  std::vector<std::string> words;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line end leaves nothing to read, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Dropped before the blank test, so "a\r\n\r\nb" gives just a and b.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) words.emplace_back(line);
  }
  return words;
}

std::vector<std::string> ReadWordList(const std::string& path) {
  return ParseWordList(ReadSourceFile(path));
}

std::vector<DefinedWord> ParseDefinitions(std::string_view json, const std::string& name) {
  JsonReader reader(json, name);
  std::vector<DefinedWord> words;
  std::string key;
  reader.BeginObject();
  while (reader.NextMember(key)) {
    // The word is copied out of key, which the inner loop reuses. The reference stays valid
    // because words does not grow again until the next outer member.
    DefinedWord& defined = words.emplace_back(DefinedWord{key, {}});
    reader.BeginArray();
    while (reader.NextElement()) {
      reader.BeginObject();
      while (reader.NextMember(key)) {
        // A definition that is not a string is skipped like any other member; a word left without
        // definitions still stays in the result.
        if (key == "definition" && reader.AtString()) {
          defined.definitions.push_back(reader.ReadString());
        } else {
          reader.SkipValue();
        }
      }
    }
  }
  reader.ExpectEnd();
  return words;
}

std::vector<DefinedWord> ReadDefinitions(const std::string& path) {
  return ParseDefinitions(ReadSourceFile(path), path);
}

}  // namespace vantole
