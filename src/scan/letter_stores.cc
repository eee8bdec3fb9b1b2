#include "scan/letter_stores.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace vantole {

namespace {

// Letters of a block at least, so that short lines seldom take a new one.
constexpr std::size_t kBlockLetters = 4096;

}  // namespace

bool LetterStores::Block::Holds(const char* folded_letter) const {
  const std::less_equal<const char*> at_or_before;
  return at_or_before(folded.data(), folded_letter) &&
         std::less<const char*>()(folded_letter, folded.data() + folded.size());
}

LetterStores::Block LetterStores::NewBlock(std::size_t letters) {
  while (!spare_.empty()) {
    Block block = std::move(spare_.back());
    spare_.pop_back();
    if (block.folded.size() >= letters) {
      block.stored = 0;
      return block;
    }
  }
  // Twice what is asked for, so that a long line's successors fit too.
  return Block(std::max(kBlockLetters, 2 * letters));
}

LetterStores::Room LetterStores::RoomInOtherBlocks(const char* keep_from, std::size_t letters) {
  // The blocks before the one that holds the first kept letter are free for reuse; with nothing
  // kept, all but the last, which is written over from its start.
  std::size_t first_kept = 0;
  if (keep_from == nullptr) {
    if (!blocks_.empty()) {
      first_kept = blocks_.size() - 1;
      blocks_.back().stored = 0;
    }
  } else {
    while (first_kept + 1 < blocks_.size() && !blocks_[first_kept].Holds(keep_from)) ++first_kept;
  }
  const auto free_end = blocks_.begin() + static_cast<std::ptrdiff_t>(first_kept);
  std::move(blocks_.begin(), free_end, std::back_inserter(spare_));
  blocks_.erase(blocks_.begin(), free_end);
  if (blocks_.empty() || blocks_.back().stored + letters > blocks_.back().folded.size()) {
    // A block too small that holds no letter is no use.
    if (!blocks_.empty() && blocks_.back().stored == 0) blocks_.pop_back();
    blocks_.push_back(NewBlock(letters));
  }
  return blocks_.back().Free();
}

}  // namespace vantole
