/*
 * Turns scanned lines into counts of syllables and of the pairs they form. CountText gathers a
 * line's syllables into phrases, counting adjacent pairs as each syllable arrives and nearby ones
 * once the phrase is complete. AddCompounds scans listed words the same way, so its keys match
 * those of running text. Both add to the counts they are given, so calls accumulate.
 */
#include "scan/text_counts.h"

#include <algorithm>

#include "scan/letter_codes.h"
#include "scan/line_scan.h"
#include "scan/spelling_key.h"
#include "scan/text_lines.h"
#include "text/tone_placement.h"

namespace vantole {

namespace {

struct PhraseSyllable {
  Text key;
  bool marked;
};

// Counts beside each hỏi or ngã syllable of `phrase` the others at most kNearbySpan away.
void CountNearby(const std::vector<PhraseSyllable>& phrase, TextCounts& counts) {
  for (std::size_t at = 0; at < phrase.size(); ++at) {
    if (!phrase[at].marked) continue;
    const std::size_t end = std::min(phrase.size(), at + kNearbySpan + 1);
    // Compares before subtracting, as the unsigned index would wrap: with a span of 6, at = 8
    // starts at 2, at = 3 starts at 0.
    for (std::size_t k = at > kNearbySpan ? at - kNearbySpan : 0; k < end; ++k) {
      if (k != at) ++counts.nearby[{phrase[at].key, phrase[k].key}];
    }
  }
}

}  // namespace

void CountText(std::string_view utf8, TextCounts& counts) {
  ScannedLine scanned;
  std::vector<PhraseSyllable> phrase;
  std::set<TextView> on_line;
  ForEachLine(utf8, [&](std::string_view line, std::size_t) {
    ScanLine(line, scanned);
    ++counts.lines;
    phrase.clear();
    on_line.clear();
    for (const ScannedSyllable& syllable : scanned.syllables) {
      // Longer runs are words of other languages, which no lookup can ask about.
      if (!syllable.joined || syllable.folded.size() > kMaxSpellingLetters) {
        CountNearby(phrase, counts);
        phrase.clear();
      }
      // The phrase is empty by now, so a joined syllable after the long run forms no pair across
      // it.
      if (syllable.folded.size() > kMaxSpellingLetters) continue;
      const auto [counted, _] = counts.syllables.try_emplace(Text(syllable.key), 0);
      ++counted->second;
      if (!phrase.empty()) ++counts.pairs[{phrase.back().key, counted->first}];
      phrase.push_back({counted->first, syllable.marked});
      // Views the map's own key, which stays put while later syllables are inserted.
      on_line.insert(counted->first);
    }
    // No syllable follows to close the line's last phrase.
    CountNearby(phrase, counts);
    for (const TextView syllable : on_line) ++counts.lines_with[Text(syllable)];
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
    // Enters an unseen syllable with a count of 0 and leaves an existing count alone.
    counts.syllables.try_emplace(first, 0);
    counts.syllables.try_emplace(second, 0);
    counts.compounds.insert({first, second});
  }
}

}  // namespace vantole
