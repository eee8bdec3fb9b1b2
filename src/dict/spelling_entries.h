// The entries that the lookup of one spelling lists, found through the entry index: the text and
// the JSON of a lookup both walk them here.
#pragma once

#include <span>

#include "dict/dictionary.h"
#include "dict/entry.h"
#include "dict/entry_index.h"
#include "text/text.h"

namespace vantole {

// Calls visit(entry) for each entry headed by `code`, the code of a spelling whose first letter
// is `first_letter`, in walk order: from the blocks keyed by that letter and from the last block,
// which is searched for every word.
template <typename Visit>
void ForEachOwnEntry(const Dictionary& dictionary, Code first_letter, SyllableCode code,
                     Visit&& visit) {
  const std::span<const EntryBlock> blocks = Blocks(dictionary.blocks);
  ForEachPlace(dictionary.index.headed, code, [&](EntryPlace place) {
    const EntryBlock& block = blocks[place.block];
    if (block.key_letter == first_letter || place.block + 1u == blocks.size()) {
      visit(EntryAt(block, place));
    }
  });
}

// Calls visit(head) for each compound ending in `code` that the list of compounds starting with
// another syllable holds, once for each time the list names it, from every block in table order.
// The lists headed by `code` itself are its own entries.
template <typename Visit>
void ForEachReverseCompound(const Dictionary& dictionary, SyllableCode code, Visit&& visit) {
  const std::span<const EntryBlock> blocks = Blocks(dictionary.blocks);
  ForEachPlace(dictionary.index.compound_lists, code, [&](EntryPlace place) {
    const Entry entry = EntryAt(blocks[place.block], place);
    if (entry.head == code) return;
    for (int i = 0; i < entry.Count(); ++i) {
      if (entry.Listed(i) == code) visit(entry.head);
    }
  });
}

}  // namespace vantole
