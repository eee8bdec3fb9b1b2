#include "check/word_list.h"

#include <string>

#include "check/line_scan.h"
#include "check/nfc.h"
#include "check/text_lines.h"

namespace vantole {

WordList ParseWordList(std::string_view utf8) {
  WordList words;
  ScannedLine scanned;
  std::string storage;
  ForEachLine(utf8, [&](std::string_view line, std::size_t) {
    ScanLine(NormalizeLine(line, storage), scanned);
    for (ScannedSyllable& syllable : scanned.syllables) words.insert(std::move(syllable.folded));
  });
  return words;
}

}  // namespace vantole
