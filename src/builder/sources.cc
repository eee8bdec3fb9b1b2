/*
 * Splits a word list into lines, checks each and keeps those that are not empty. The path-taking
 * functions load the file under the common size limit and pass the path on as the name used in
 * errors.
 */
#include "builder/sources.h"

#include "builder/source_error.h"
#include "builder/source_file.h"
#include "text/utf8.h"

namespace vantole {

namespace {

// Refuses a line that no word list holds: bytes that are not UTF-8, control characters (of a
// binary file, say), or one too long for any word.
void CheckWordLine(std::string_view line, std::size_t number, const std::string& name) {
  const auto fail = [&](std::size_t column, const std::string& what) {
    throw SourceError(name + ": line " + std::to_string(number) + ", column " +
                      std::to_string(column) + ": " + what + ", not a word list");
  };
  // Steps by whole characters but reports i + 1, so columns count bytes from 1. Length is checked
  // afterwards, so a bad byte in an overlong line is what gets reported.
  for (std::size_t i = 0; i < line.size();) {
    const Utf8Step step = DecodeUtf8(line, i);
    if (step.character == kInvalidUtf8) fail(i + 1, "a byte that is not UTF-8");
    if ((step.character < 0x20 && step.character != '\t') || step.character == 0x7F) {
      fail(i + 1, "a control character");
    }
    i += step.length;
  }
  if (line.size() > kMaxWordLineBytes) {
    fail(kMaxWordLineBytes + 1, "longer than " + std::to_string(kMaxWordLineBytes) + " bytes");
  }
}

}  // namespace

std::vector<std::string> ParseWordList(std::string_view text, const std::string& name) {
  std::vector<std::string> words;
  for (std::size_t start = 0, number = 1; start < text.size(); ++number) {
    // A last line without a line end runs to the end of the text; start then passes the size and
    // the loop stops.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Must come before the check, which would refuse the carriage return of a CRLF file as a
    // control character.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    CheckWordLine(line, number, name);
    if (!line.empty()) words.emplace_back(line);
  }
  return words;
}

std::vector<std::string> ReadWordList(const std::string& path) {
  return ParseWordList(ReadSourceFile(path, kMaxTextSourceBytes), path);
}

std::vector<DefinedWord> ReadDefinitions(const std::string& path) {
  return ParseDefinitions(ReadSourceFile(path, kMaxTextSourceBytes), path);
}

}  // namespace vantole
