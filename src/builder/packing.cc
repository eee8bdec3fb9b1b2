/*
 * Sorts heads by the code of their first letter and shares them out between blocks reserved for
 * one letter and a final block for the rest. PackBlocks sums each letter's bytes, offers blocks to
 * the largest letters first, and lets BlocksOf cut a letter into blocks. Letters that no longer
 * fit are gathered in the catch-all. Until entries are copied into blocks, heads are handled by
 * pointers into the caller's vector.
 */
#include "builder/packing.h"

#include <algorithm>
#include <map>

#include "builder/source_error.h"

namespace vantole {

namespace {

// One slot is held back because the catch-all block is appended even when no heads are left for
// it.
constexpr std::size_t kKeyedBlocks = kBlockSlots - 1;

struct LetterHeads {
  Code letter;
  std::vector<const HeadEntries*> heads;
  std::size_t bytes = 0;
};

std::size_t HeadBytes(const HeadEntries& head) {
  std::size_t bytes = 0;
  for (const DataEntry& entry : head.entries) bytes += EntrySize(entry);
  return bytes;
}

void Append(const HeadEntries& head, DataBlock& block) {
  block.entries.insert(block.entries.end(), head.entries.begin(), head.entries.end());
}

// The letter's heads in as few blocks as hold them; a head larger than a block is an error.
std::vector<DataBlock> BlocksOf(const LetterHeads& letter) {
  std::vector<DataBlock> blocks;
  // Starting as if a block were full makes the first head with entries open one, so blocks.back()
  // exists by the time Append runs. Later, a head that does not fit opens a new block, and the
  // room left in the earlier one stays unused.
  std::size_t used = kMaxBlockSize;
  for (const HeadEntries* head : letter.heads) {
    const std::size_t bytes = HeadBytes(*head);
    if (bytes > kMaxBlockSize) throw SourceError("the entries of one syllable overfill a block");
    if (bytes == 0) continue;  // a head without entries has no place in a block
    if (used + bytes > kMaxBlockSize) {
      blocks.push_back({letter.letter, {}});
      used = 0;
    }
    Append(*head, blocks.back());
    used += bytes;
  }
  return blocks;
}

}  // namespace

std::vector<DataBlock> PackBlocks(const std::vector<HeadEntries>& heads) {
  if (heads.empty()) return {};
  std::map<Code, LetterHeads> by_letter;
  for (const HeadEntries& head : heads) {
    LetterHeads& letter = by_letter[CodeAt(head.head, 0)];
    letter.letter = CodeAt(head.head, 0);
    letter.heads.push_back(&head);
    letter.bytes += HeadBytes(head);
  }
  std::vector<const LetterHeads*> largest_first;
  for (const auto& [code, letter] : by_letter) largest_first.push_back(&letter);
  // Equal sizes stay in letter order, since the map was walked that way and the sort is stable;
  // the same input gives the same blocks.
  std::ranges::stable_sort(largest_first, std::greater{}, &LetterHeads::bytes);

  std::map<Code, std::vector<DataBlock>> keyed;
  std::size_t keyed_count = 0;
  LetterHeads rest{0, {}, 0};
  for (const LetterHeads* letter : largest_first) {
    std::vector<DataBlock> blocks = BlocksOf(*letter);
    // A letter is keyed whole or not at all. With 18 of 19 blocks taken, a letter needing 2 goes
    // to the catch-all, yet a later one needing 1 still gets the last.
    if (keyed_count + blocks.size() <= kKeyedBlocks) {
      keyed_count += blocks.size();
      keyed[letter->letter] = std::move(blocks);
    } else {
      rest.heads.insert(rest.heads.end(), letter->heads.begin(), letter->heads.end());
      rest.bytes += letter->bytes;
    }
  }
  if (rest.bytes > kMaxBlockSize) {
    throw SourceError("the entries need more than " + std::to_string(kBlockSlots) + " blocks of " +
                      std::to_string(kMaxBlockSize) + " bytes");
  }

  std::vector<DataBlock> packed;
  for (auto& [code, blocks] : keyed) {
    for (DataBlock& block : blocks) packed.push_back(std::move(block));
  }
  // The catch-all's key letter is never looked at; it gets the first letter that it holds.
  std::ranges::sort(rest.heads, {}, [](const HeadEntries* head) { return head->head; });
  DataBlock& catch_all = packed.emplace_back(
      DataBlock{rest.heads.empty() ? Code{'a'} : CodeAt(rest.heads.front()->head, 0), {}});
  for (const HeadEntries* head : rest.heads) Append(*head, catch_all);
  return packed;
}

}  // namespace vantole
