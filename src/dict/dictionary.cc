/*
 * Views a block table's counted slots in place, copying none.
 */
#include "dict/dictionary.h"

#include <algorithm>

namespace vantole {

// The count is capped because first() beyond the array's end is undefined.
std::span<EntryBlock> Blocks(BlockTable& blocks) {
  return std::span(blocks.slots).first(std::min<std::size_t>(blocks.count, kBlockSlots));
}

std::span<const EntryBlock> Blocks(const BlockTable& blocks) {
  return std::span(blocks.slots).first(std::min<std::size_t>(blocks.count, kBlockSlots));
}

}  // namespace vantole
