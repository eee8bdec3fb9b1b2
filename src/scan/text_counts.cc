#include "scan/text_counts.h"

#include "scan/letter_codes.h"
#include "scan/line_scan.h"
#include "scan/spelling_key.h"
#include "scan/text_lines.h"
#include "text/tone_placement.h"

namespace vantole {

void CountText(std::string_view utf8, TextCounts& counts) {
  ScannedLine scanned;
  ForEachLine(utf8, [&](std::string_view line, std::size_t) {
    ScanLine(line, scanned);
    Text previous;  // empty at a phrase's start
    for (const ScannedSyllable& syllable : scanned.syllables) {
      // Longer runs are words of other languages, which no lookup can ask about.
      if (syllable.folded.size() > kMaxSpellingLetters) {
        previous.clear();
        continue;
      }
      Text key(syllable.key);
      ++counts.syllables[key];
      if (!previous.empty() && syllable.joined) ++counts.pairs[{previous, key}];
      previous = std::move(key);
    }
  });
}

void AddCompounds(const std::vector<std::string>& words, TextCounts& counts) {
  ScannedLine scanned;
  for (const std::string& word : words) {
    if (word.find('\n') != std::string::npos) continue;
    ScanLine(word, scanned);
    if (scanned.syllables.size() != 2 || !scanned.syllables[1].joined) continue;
    const Text first(scanned.syllables[0].key);
    const Text second(scanned.syllables[1].key);
    if (first.size() > kMaxSpellingLetters || second.size() > kMaxSpellingLetters) continue;
    counts.syllables.try_emplace(first, 0);
    counts.syllables.try_emplace(second, 0);
    counts.compounds.insert({first, second});
  }
}

}  // namespace vantole
