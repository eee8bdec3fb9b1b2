/*
 * Gathers the phrases, glosses and compounds of one spelling as UTF-8 text. CollectEntries encodes
 * the spelling once and makes two passes over the index: entries headed by the code go through
 * AddOwnEntry, then compound lists that name the code give the compounds with the spelling second.
 * The spelling's own compounds therefore come before the reverse ones.
 */
#include "dict/spelling_entries.h"

#include "dict/entry.h"
#include "dict/syllable.h"
#include "text/unicode.h"

namespace vantole {

namespace {

std::string Words(TextView first, TextView second) {
  return ToUtf8(Text(first) + " " + Text(second));
}

// The entry's listed syllables, a blank between each two.
Text ListedSyllables(const RhymeTable& rhymes, const Entry& entry) {
  Text syllables;
  for (int i = 0; i < entry.Count(); ++i) {
    if (i > 0) syllables += ' ';
    syllables += DecodeSyllable(rhymes, entry.Listed(i));
  }
  return syllables;
}

void AddOwnEntry(const RhymeTable& rhymes, TextView spelling, const Entry& entry,
                 SpellingEntries& entries) {
  switch (entry.kind) {
    case EntryKind::kPhrase:
      // The listed syllables come first: a list of a and b gives "a b spelling".
      entries.phrases.push_back(Words(ListedSyllables(rhymes, entry), spelling));
      break;
    case EntryKind::kGloss:
      // An entry that lists nothing would otherwise add an empty gloss.
      if (entry.Count() > 0) entries.glosses.push_back(ToUtf8(ListedSyllables(rhymes, entry)));
      break;
    case EntryKind::kHeadFirst:
    case EntryKind::kHeadLast:
      // Each listed syllable makes a compound of its own, and the kind decides on which side the
      // spelling stands.
      for (int i = 0; i < entry.Count(); ++i) {
        const Text other = DecodeSyllable(rhymes, entry.Listed(i));
        entries.compounds.push_back(entry.kind == EntryKind::kHeadFirst ? Words(spelling, other)
                                                                        : Words(other, spelling));
      }
      break;
  }
}

}  // namespace

SpellingEntries CollectEntries(const Dictionary& dictionary, TextView spelling) {
  SpellingEntries entries;
  const SyllableCode code = EncodeSyllable(dictionary.rhymes, spelling);
  if (code == 0 || spelling.empty()) return entries;
  const std::span<const EntryBlock> blocks = Blocks(dictionary.blocks);
  ForEachPlace(dictionary.index.headed, code, [&](EntryPlace place) {
    // The last block is searched for every word.
    if (blocks[place.block].key_letter != CodeAt(spelling, 0) && place.block + 1u != blocks.size())
      return;
    AddOwnEntry(dictionary.rhymes, spelling, EntryAt(blocks[place.block], place), entries);
  });
  ForEachPlace(dictionary.index.compound_lists, code, [&](EntryPlace place) {
    const Entry entry = EntryAt(blocks[place.block], place);
    // Lists headed by this code belong to the pass above; taken here too, a doubled word could
    // appear twice.
    if (entry.head == code) return;
    // The loop goes on after a match, so a list naming the code twice adds the compound twice.
    for (int i = 0; i < entry.Count(); ++i) {
      if (entry.Listed(i) == code) {
        entries.compounds.push_back(Words(DecodeSyllable(dictionary.rhymes, entry.head), spelling));
      }
    }
  });
  return entries;
}

}  // namespace vantole
