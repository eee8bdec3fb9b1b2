// Where each syllable code's entries lie: the entries it heads, and the lists of compounds
// starting with another syllable that name it, each in the order of a walk of the blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dict/syllable_code.h"

namespace vantole {

struct EntryPlace {
  std::uint8_t block;    // 0-based, in table order
  std::uint16_t offset;  // of the entry's header in the block
};

struct CodePlace {
  SyllableCode code;
  EntryPlace place;
};

// Places grouped by the rhyme index of their code, in walk order within each group: those of
// rhyme r lie from starts[r] to starts[r + 1]. Grouping by rhyme alone keeps the index a few
// kilobytes beside the places; a rhyme's group is short, and is scanned for the code.
struct PlacesByRhyme {
  std::vector<std::uint32_t> starts;
  std::vector<CodePlace> places;
};

struct EntryIndex {
  PlacesByRhyme headed;
  PlacesByRhyme compound_lists;  // kHeadFirst entries, once each however often they name the code
};

// Gathers the places during the walk of the damage checks; Finish groups them by rhyme, keeping
// the walk's order within each group.
class EntryIndexBuilder {
 public:
  // Room for as many places as the blocks could hold: the lists, grown by copying, would touch
  // their pages twice, and the pages reserved and never reached are never touched.
  void Reserve(std::size_t headed, std::size_t compound_lists) {
    headed_.reserve(headed);
    compound_lists_.reserve(compound_lists);
  }
  void AddHeaded(SyllableCode code, EntryPlace place) { headed_.push_back({code, place}); }
  void AddCompoundList(SyllableCode code, EntryPlace place) {
    compound_lists_.push_back({code, place});
  }
  EntryIndex Finish(int rhyme_count) const;

 private:
  std::vector<CodePlace> headed_;
  std::vector<CodePlace> compound_lists_;
};

// Calls visit(place) for each place of `code` in walk order; none for a code that no entry
// holds, 0 among them.
template <typename Visit>
void ForEachPlace(const PlacesByRhyme& grouped, SyllableCode code, Visit&& visit) {
  const auto rhyme = static_cast<std::size_t>(RhymeIndexOf(code));
  if (rhyme + 1 >= grouped.starts.size()) return;
  for (std::uint32_t i = grouped.starts[rhyme]; i < grouped.starts[rhyme + 1]; ++i) {
    if (grouped.places[i].code == code) visit(grouped.places[i].place);
  }
}

}  // namespace vantole
