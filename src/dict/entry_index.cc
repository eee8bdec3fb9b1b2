#include "dict/entry_index.h"

#include <optional>

#include "dict/syllable_code.h"

namespace vantole {

namespace {

constexpr int kInitialClasses = 1 << (16 - kRhymeIndexBits);

// Dense over the codes the table can hold; rhyme index 0 keeps a slot that no code uses, so that
// the arithmetic stays plain.
std::size_t KeyCount(int rhyme_count) {
  return static_cast<std::size_t>(kInitialClasses) * static_cast<std::size_t>(rhyme_count + 1);
}

std::optional<std::size_t> Key(SyllableCode code, int rhyme_count) {
  const int index = code & ((1 << kRhymeIndexBits) - 1);
  if (index < 1 || index > rhyme_count) return std::nullopt;
  return static_cast<std::size_t>(code >> kRhymeIndexBits) *
             static_cast<std::size_t>(rhyme_count + 1) +
         static_cast<std::size_t>(index);
}

std::span<const EntryPlace> PlacesOf(const PlacesByCode& grouped, const EntryIndex& index,
                                     SyllableCode code) {
  const std::optional<std::size_t> key = Key(code, index.rhyme_count);
  if (!key || *key + 1 >= grouped.starts.size()) return {};
  return std::span(grouped.places)
      .subspan(grouped.starts[*key], grouped.starts[*key + 1] - grouped.starts[*key]);
}

}  // namespace

// A counting sort: stable, and linear in the places and the codes. Codes the table cannot hold
// are left out, as no lookup asks for them.
PlacesByCode EntryIndexBuilder::Group(const std::vector<CodePlace>& added, int rhyme_count) {
  PlacesByCode grouped;
  // Counted two slots on, so that placing moves each start to the next code's.
  grouped.starts.assign(KeyCount(rhyme_count) + 2, 0);
  for (const CodePlace& item : added) {
    if (const std::optional<std::size_t> key = Key(item.code, rhyme_count)) {
      ++grouped.starts[*key + 2];
    }
  }
  for (std::size_t key = 1; key < grouped.starts.size(); ++key) {
    grouped.starts[key] += grouped.starts[key - 1];
  }
  grouped.places.resize(grouped.starts.back());
  for (const CodePlace& item : added) {
    if (const std::optional<std::size_t> key = Key(item.code, rhyme_count)) {
      grouped.places[grouped.starts[*key + 1]++] = item.place;
    }
  }
  grouped.starts.pop_back();
  return grouped;
}

EntryIndex EntryIndexBuilder::Finish(int rhyme_count) const {
  return {rhyme_count, Group(headed_, rhyme_count), Group(compound_lists_, rhyme_count)};
}

std::span<const EntryPlace> HeadedBy(const EntryIndex& index, SyllableCode code) {
  return PlacesOf(index.headed, index, code);
}

std::span<const EntryPlace> CompoundListsNaming(const EntryIndex& index, SyllableCode code) {
  return PlacesOf(index.compound_lists, index, code);
}

}  // namespace vantole
