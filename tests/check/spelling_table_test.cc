// Tests for the hash table of spellings.
#include "check/spelling_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vantole {
namespace {

// The values start at 1 because a lookup answers 0 for a spelling that is not held, as the first
// one does on a table with nothing added.
TEST(SpellingTable, FindsEverySpellingAddedAsItGrows) {
  SpellingMap<std::uint16_t> table;
  EXPECT_EQ(FindSpelling(table, "ma"), 0);
  for (int i = 1; i <= 3000; ++i) {
    AddSpelling(table, "s" + std::to_string(i), static_cast<std::uint16_t>(i));
  }
  for (int i = 1; i <= 3000; ++i) {
    ASSERT_EQ(FindSpelling(table, "s" + std::to_string(i)), i);
  }
  EXPECT_EQ(FindSpelling(table, "s0"), 0);
  EXPECT_EQ(FindSpelling(table, "s3001"), 0);
  EXPECT_EQ(FindSpelling(table, "s"), 0);
}

// Adding ngh a second time replaces its value 1 with 3 and leaves the longer spelling's value
// alone.
TEST(SpellingTable, TellsApartSpellingsThatShareTheirStart) {
  SpellingMap<std::uint16_t> table;
  AddSpelling(table, "ngh", 1);
  AddSpelling(table, "nghiêng", 2);
  AddSpelling(table, "ngh", 3);
  EXPECT_EQ(FindSpelling(table, "ngh"), 3);
  EXPECT_EQ(FindSpelling(table, "nghiêng"), 2);
  EXPECT_EQ(FindSpelling(table, "ng"), 0);
}

// Eight bytes are held; nine, or none, are dropped without an error. The long spelling is not cut
// to fit either: abcdefgh would then give 2, not 1.
TEST(SpellingTable, LeavesOutSpellingsTooLongForAnySyllable) {
  SpellingMap<std::uint16_t> table;
  AddSpelling(table, "abcdefgh", 1);
  AddSpelling(table, "abcdefghi", 2);
  AddSpelling(table, "", 3);
  EXPECT_EQ(FindSpelling(table, "abcdefgh"), 1);
  EXPECT_EQ(FindSpelling(table, "abcdefghi"), 0);
  EXPECT_EQ(FindSpelling(table, ""), 0);
}

}  // namespace
}  // namespace vantole
