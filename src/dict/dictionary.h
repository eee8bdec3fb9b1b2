// The loaded dictionary: the rhyme table and the entry blocks, as plain data passed to whoever
// reads them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "dict/data_file_format.h"
#include "dict/entry_index.h"
#include "dict/syllable_code.h"
#include "text/text.h"

namespace vantole {

struct RhymeTable {
  std::int16_t count = 0;
  std::vector<std::uint8_t> text;      // the rhymes as read, each a length byte and its letters
  std::vector<std::uint16_t> offsets;  // offsets[i - 1]: where rhyme i's length byte lies in text
  // Where the search for a rhyme starts, by its first byte: firsts[k] is the first rhyme (1-based)
  // whose key is k or more, the key 0 for the empty rhyme and a byte's value + 1 for the rest,
  // firsts[257] one past the last. Made by the loader once the rhymes' order is checked; empty
  // otherwise, and the search takes the whole table.
  std::vector<std::uint16_t> firsts;
};

// The key of `rhyme` in RhymeTable::firsts.
inline std::size_t FirstByteKey(TextView rhyme) {
  return rhyme.empty() ? 0 : std::size_t{static_cast<Code>(rhyme[0])} + 1;
}

struct EntryBlock {
  Code key_letter = 0;
  std::uint16_t size = 0;
  std::vector<std::uint8_t> bytes;
};

struct BlockTable {
  std::uint8_t count = 0;
  std::array<EntryBlock, kBlockSlots> slots;
};

struct Dictionary {
  RhymeTable rhymes;
  BlockTable blocks;
  EntryIndex index;  // made by the loader's damage checks, for the blocks as loaded
};

// The rhymes that the table can give: count as read, never more than its references.
inline int RhymeCount(const RhymeTable& rhymes) {
  return std::clamp<int>(rhymes.count, 0, static_cast<int>(rhymes.offsets.size()));
}
// Rhyme `index` (1 to RhymeCount), in place in the rhyme text.
inline TextView Rhyme(const RhymeTable& rhymes, int index) {
  const std::size_t start = rhymes.offsets[static_cast<std::size_t>(index - 1)];
  const auto* letters = reinterpret_cast<const char*>(rhymes.text.data() + start + 1);
  return {letters, rhymes.text[start]};
}

// The blocks in table order, count as read.
std::span<EntryBlock> Blocks(BlockTable& blocks);
std::span<const EntryBlock> Blocks(const BlockTable& blocks);

}  // namespace vantole
