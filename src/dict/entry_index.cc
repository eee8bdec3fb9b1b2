#include "dict/entry_index.h"

namespace vantole {

namespace {

// A counting sort by rhyme index: stable, and linear in the places and the rhymes. Codes whose
// rhyme the table does not hold are left out, as no lookup asks for them.
PlacesByRhyme Group(const std::vector<CodePlace>& added, int rhyme_count) {
  const auto rhyme_of = [](const CodePlace& item) {
    return static_cast<std::size_t>(RhymeIndexOf(item.code));
  };
  const std::size_t groups = static_cast<std::size_t>(rhyme_count) + 1;
  PlacesByRhyme grouped;
  // Counted two slots on, so that placing moves each start to the next group's.
  grouped.starts.assign(groups + 2, 0);
  for (const CodePlace& item : added) {
    const std::size_t rhyme = rhyme_of(item);
    if (rhyme >= 1 && rhyme < groups) ++grouped.starts[rhyme + 2];
  }
  for (std::size_t i = 1; i < grouped.starts.size(); ++i) {
    grouped.starts[i] += grouped.starts[i - 1];
  }
  grouped.places.resize(grouped.starts.back());
  for (const CodePlace& item : added) {
    const std::size_t rhyme = rhyme_of(item);
    if (rhyme >= 1 && rhyme < groups) grouped.places[grouped.starts[rhyme + 1]++] = item;
  }
  grouped.starts.pop_back();
  return grouped;
}

}  // namespace

EntryIndex EntryIndexBuilder::Finish(int rhyme_count) const {
  return {Group(headed_, rhyme_count), Group(compound_lists_, rhyme_count)};
}

}  // namespace vantole
