// Where each syllable code's entries lie: the entries it heads, and the lists of compounds
// starting with another syllable that name it, each in the order of a walk of the blocks.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dict/syllable_code.h"

namespace vantole {

struct EntryPlace {
  std::uint8_t block;    // 0-based, in table order
  std::uint16_t offset;  // of the entry's header in the block
};

// Places grouped by code: those of code c lie from starts[Key(c)] to starts[Key(c) + 1].
struct PlacesByCode {
  std::vector<std::uint32_t> starts;
  std::vector<EntryPlace> places;
};

struct EntryIndex {
  int rhyme_count = 0;
  PlacesByCode headed;
  PlacesByCode compound_lists;  // kHeadFirst entries, once each however often they name the code
};

// Gathers the places during the walk of the damage checks; Finish sorts them by code, keeping
// the walk's order within each code.
class EntryIndexBuilder {
 public:
  void AddHeaded(SyllableCode code, EntryPlace place) { headed_.push_back({code, place}); }
  void AddCompoundList(SyllableCode code, EntryPlace place) {
    compound_lists_.push_back({code, place});
  }
  EntryIndex Finish(int rhyme_count) const;

 private:
  struct CodePlace {
    SyllableCode code;
    EntryPlace place;
  };
  static PlacesByCode Group(const std::vector<CodePlace>& added, int rhyme_count);

  std::vector<CodePlace> headed_;
  std::vector<CodePlace> compound_lists_;
};

// Empty for a code that no entry holds, 0 among them.
std::span<const EntryPlace> HeadedBy(const EntryIndex& index, SyllableCode code);
std::span<const EntryPlace> CompoundListsNaming(const EntryIndex& index, SyllableCode code);

}  // namespace vantole
