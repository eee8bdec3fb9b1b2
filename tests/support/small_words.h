// Small dictionaries for the listing and lookup cases: syllables of the rhymes a, ả, ã, o, ỏ.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "support/fixture_file.h"

namespace vantole {

inline FixtureFile SmallWords() {
  return {.rhymes = ByteOrder({"a", "ả", "ã", "o", "ỏ"})};
}

inline DataEntry Of(EntryKind kind, std::string_view head,
                    std::initializer_list<std::string_view> listed = {}) {
  return SmallWords().EntryOf(kind, head, listed);
}

inline Dictionary WithBlocks(std::vector<FixtureBlock> blocks) {
  FixtureFile file = SmallWords();
  file.blocks = std::move(blocks);
  return LoadFixture(file);
}

}  // namespace vantole
