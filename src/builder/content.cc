/*
 * Merges the words of both sources into one set, files them under their marked heads and then adds
 * the glosses. Overlong lists of first syllables are cut once all words are filed, and the surplus
 * moves to other heads' lists. Those lists are therefore sorted last.
 */
#include "builder/content.h"

#include <algorithm>
#include <set>

#include "builder/collation.h"
#include "dict/entry.h"
#include "text/tone_swap.h"

namespace vantole {

namespace {

void SortSyllables(Syllables& list) {
  std::ranges::sort(list, {}, [](const Text& syllable) { return CollationKey({syllable}); });
}

void AddWord(const Syllables& word, Content& content) {
  if (word.size() == 1 && CarriesHoiOrNga(word[0])) {
    content.try_emplace(word[0]);  // every marked word is there, even with nothing to list
  } else if (word.size() == 2) {
    if (CarriesHoiOrNga(word[0])) {
      content[word[0]].first.push_back(word[1]);
    } else if (CarriesHoiOrNga(word[1])) {
      content[word[1]].last.push_back(word[0]);
    }
  } else if (word.size() >= 3 && word.size() <= kMaxListedCount + 1 &&
             CarriesHoiOrNga(word.back())) {
    // The head is not stored with its phrase, so a word of kMaxListedCount + 1 syllables still
    // fits one entry.
    content[word.back()].phrases.emplace_back(word.begin(), word.end() - 1);
  }
}

void AddGlosses(const DefinedWord& defined, Content& content) {
  const std::optional<Syllables> head = SyllablesOf(defined.word);
  if (!head || head->size() != 1 || !CarriesHoiOrNga(head->front())) return;
  std::vector<Syllables>& glosses = content[head->front()].glosses;
  for (const std::string& definition : defined.definitions) {
    for (Syllables& gloss : GlossesOf(definition)) {
      // A gloss repeated in a later definition keeps its first place.
      if (std::ranges::find(glosses, gloss) == glosses.end()) glosses.push_back(std::move(gloss));
    }
  }
}

}  // namespace

Content SelectContent(const std::vector<std::string>& words,
                      const std::vector<DefinedWord>& definitions) {
  // Words are compared by their syllables, so one that both sources have is filed once.
  std::set<Syllables> distinct;
  for (const std::string& word : words) {
    if (std::optional<Syllables> syllables = SyllablesOf(word)) distinct.insert(*syllables);
  }
  for (const DefinedWord& defined : definitions) {
    if (std::optional<Syllables> syllables = SyllablesOf(defined.word)) {
      distinct.insert(*syllables);
    }
  }
  Content content;
  for (const Syllables& word : distinct) AddWord(word, content);
  for (const DefinedWord& defined : definitions) AddGlosses(defined, content);

  std::vector<std::pair<Text, Text>> moved;  // (first syllable, second syllable)
  for (auto& [head, held] : content) {
    // Sorting comes before the cut, so the alphabetically first compounds stay: with a limit of 3
    // and five syllables, the last two move.
    SortSyllables(held.last);
    if (held.last.size() <= kMaxListedCount) continue;
    for (auto it = held.last.begin() + kMaxListedCount; it != held.last.end(); ++it) {
      moved.emplace_back(*it, head);
    }
    held.last.resize(kMaxListedCount);
  }
  // Done after the loop because this adds heads to the map it walks. These first syllables carry
  // no mark, or AddWord would have filed the word under them, so heads may be unmarked from here
  // on.
  for (const auto& [first, second] : moved) content[first].first.push_back(second);
  for (auto& [head, held] : content) {
    SortSyllables(held.first);
    std::ranges::sort(held.phrases, {},
                      [](const Syllables& phrase) { return CollationKey(phrase); });
  }
  return content;
}

}  // namespace vantole
