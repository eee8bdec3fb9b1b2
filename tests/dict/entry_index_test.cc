// The index of entries by code: the walk's order within a code, codes sharing a rhyme, and codes
// the table cannot hold.
#include "dict/entry_index.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vantole {
namespace {

using Places = std::vector<std::pair<int, int>>;

Places PlacesOf(const PlacesByRhyme& grouped, SyllableCode code) {
  Places places;
  ForEachPlace(grouped, code,
               [&](EntryPlace place) { places.emplace_back(place.block, place.offset); });
  return places;
}

TEST(EntryIndex, GroupsByCodeInTheOrderAdded) {
  constexpr SyllableCode kA = MakeSyllableCode(1, 2);
  constexpr SyllableCode kB = MakeSyllableCode(31, 2);  // the same rhyme
  constexpr SyllableCode kC = MakeSyllableCode(0, 3);
  EntryIndexBuilder builder;
  builder.AddHeaded(kB, {0, 9});
  builder.AddHeaded(kA, {0, 3});
  builder.AddHeaded(kC, {1, 0});
  builder.AddHeaded(kB, {2, 0});
  builder.AddHeaded(kA, {1, 6});
  builder.AddCompoundList(kA, {4, 12});
  // Rhyme 4 is past the table's three rhymes, rhyme 0 is none.
  builder.AddHeaded(MakeSyllableCode(1, 4), {5, 5});
  builder.AddHeaded(MakeSyllableCode(1, 0), {5, 5});
  const EntryIndex index = builder.Finish(3);

  EXPECT_EQ(PlacesOf(index.headed, kA), (Places{{0, 3}, {1, 6}}));
  EXPECT_EQ(PlacesOf(index.headed, kB), (Places{{0, 9}, {2, 0}}));
  EXPECT_EQ(PlacesOf(index.headed, kC), (Places{{1, 0}}));
  EXPECT_EQ(PlacesOf(index.compound_lists, kA), (Places{{4, 12}}));
  EXPECT_TRUE(PlacesOf(index.compound_lists, kB).empty());
  for (const int none : {0, int{MakeSyllableCode(1, 4)}, 0xFFFF, int{MakeSyllableCode(1, 1)}}) {
    SCOPED_TRACE(none);
    EXPECT_TRUE(PlacesOf(index.headed, static_cast<SyllableCode>(none)).empty());
  }
  EXPECT_TRUE(PlacesOf(EntryIndex{}.headed, kA).empty());
}

}  // namespace
}  // namespace vantole
