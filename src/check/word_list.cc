/*
 * Gathers the folded syllables of every line into one set, so a spelling listed twice is kept
 * once.
 */
#include "check/word_list.h"

#include <string>

#include "scan/line_scan.h"
#include "scan/text_lines.h"

namespace vantole {

OwnWords ParseOwnWords(std::string_view utf8) {
  OwnWords words;
  ScannedLine scanned;
  ForEachLine(utf8, [&](std::string_view line, std::size_t) {
    ScanLine(line, scanned);
    for (const ScannedSyllable& syllable : scanned.syllables) words.emplace(syllable.folded);
  });
  return words;
}

}  // namespace vantole
