// The letters of the syllables that the scan finds, kept where they were written for as long as
// their user keeps them, so that views of them stay good.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "text/text.h"

namespace vantole {

// The letters as written, in lower case and as the spelling tables' keys, a syllable's at the
// same offset in the three. Each scan writes past the letters kept for it; letters never move,
// and the stores take a new block when the one written into is full.
class LetterStores {
 public:
  // Where a scan writes its letters.
  struct Room {
    char* written;
    char* folded;
    char* key;
  };

  // The next scan keeps the letters from `folded` on (the lower-case letters of a syllable of
  // these stores), with all written after them. Without it, the next scan may write over every
  // letter.
  void KeepFrom(TextView folded) { keep_from_ = folded.data(); }

  // Room for `letters` letters past those kept, for the next scan. Inline for the common case,
  // asked at every line: one block, with the room.
  Room RoomFor(std::size_t letters) {
    const char* const keep_from = std::exchange(keep_from_, nullptr);
    if (blocks_.size() == 1) {
      Block& block = blocks_.front();
      if (keep_from == nullptr) block.stored = 0;
      if (block.stored + letters <= block.folded.size()) return block.Free();
    }
    return RoomInOtherBlocks(keep_from, letters);
  }

  // The scan wrote `letters` letters into the room.
  void Took(std::size_t letters) { blocks_.back().stored += letters; }

 private:
  struct Block {
    explicit Block(std::size_t size) : written(size), folded(size), key(size) {}
    bool Holds(const char* folded_letter) const;
    Room Free() { return {written.data() + stored, folded.data() + stored, key.data() + stored}; }

    // Vectors, whose moves never move their letters.
    std::vector<char> written;
    std::vector<char> folded;
    std::vector<char> key;
    std::size_t stored = 0;  // letters written
  };

  // RoomFor when there are other blocks than one, or the one lacks the room: the blocks that hold
  // nothing kept are let go, and a new one taken if need be.
  Room RoomInOtherBlocks(const char* keep_from, std::size_t letters);
  Block NewBlock(std::size_t letters);

  std::vector<Block> blocks_;  // in the order written, the last one being written into
  std::vector<Block> spare_;   // blocks no letter is kept in, for reuse
  const char* keep_from_ = nullptr;
};

}  // namespace vantole
