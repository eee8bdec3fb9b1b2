/*
 * Gives bounded, non-owning views into the loaded rhyme and block tables, so readers need not
 * handle raw counts and offsets.
 */
#include "dict/dictionary.h"

#include <algorithm>

namespace vantole {

// The count is signed: a negative one gives 0, and one above the references gives their number.
int RhymeCount(const RhymeTable& rhymes) {
  return std::clamp<int>(rhymes.count, 0, static_cast<int>(rhymes.offsets.size()));
}

TextView Rhyme(const RhymeTable& rhymes, int index) {
  const std::size_t start = rhymes.offsets[static_cast<std::size_t>(index - 1)];
  const auto* letters = reinterpret_cast<const char*>(rhymes.text.data() + start + 1);
  return {letters, rhymes.text[start]};
}

std::span<EntryBlock> Blocks(BlockTable& blocks) {
  return std::span(blocks.slots).first(std::min<std::size_t>(blocks.count, kBlockSlots));
}

std::span<const EntryBlock> Blocks(const BlockTable& blocks) {
  return std::span(blocks.slots).first(std::min<std::size_t>(blocks.count, kBlockSlots));
}

}  // namespace vantole
