// Tests of the companion frequency file: what is written reads back, and damage is refused.
#include "dict/frequency_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantole {
namespace {

using ::testing::HasSubstr;

// A valid sample at the edges of the format: a count of zero, one too large for 16 bits, and pairs
// and compounds in ascending order. With three syllables the valid indices are 0 to 2.
TextFrequencies Sample() {
  TextFrequencies sample;
  sample.sources = "text 1.0\n";
  sample.syllables = {"a", "ba", "ca"};
  sample.counts = {7, 0, 70000};
  sample.pairs = {{0, 2, 5}, {2, 0, 1}};
  sample.compounds = {{0, 1}, {1, 2}};
  return sample;
}

void ExpectSame(const TextFrequencies& a, const TextFrequencies& b) {
  EXPECT_EQ(a.sources, b.sources);
  EXPECT_EQ(a.syllables, b.syllables);
  EXPECT_EQ(a.counts, b.counts);
  // The sizes have to match before the loop may index both lists.
  ASSERT_EQ(a.pairs.size(), b.pairs.size());
  for (std::size_t i = 0; i < a.pairs.size(); ++i) {
    EXPECT_EQ(a.pairs[i].first, b.pairs[i].first);
    EXPECT_EQ(a.pairs[i].second, b.pairs[i].second);
    EXPECT_EQ(a.pairs[i].count, b.pairs[i].count);
  }
  EXPECT_EQ(a.compounds, b.compounds);
}

TEST(FrequencyFile, ReadsBackWhatWasWritten) {
  std::string damage;
  const std::optional<TextFrequencies> read =
      ParseFrequencies(SerializeFrequencies(Sample()), damage);
  ASSERT_TRUE(read) << damage;
  ExpectSame(*read, Sample());
  // Empty tables are valid contents and must not be taken for damage.
  const std::optional<TextFrequencies> empty =
      ParseFrequencies(SerializeFrequencies(TextFrequencies{}), damage);
  ASSERT_TRUE(empty) << damage;
}

TEST(FrequencyFile, RefusesEveryChangedOrMissingByte) {
  const std::string bytes = SerializeFrequencies(Sample());
  std::string damage;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string changed = bytes;
    // Flipping one bit changes the byte whatever its value, so no round of the loop tests an
    // unchanged file.
    changed[i] = static_cast<char>(changed[i] ^ 0x20);
    EXPECT_FALSE(ParseFrequencies(changed, damage)) << "byte " << i;
    // The prefixes run from the empty file to one byte short of the whole.
    EXPECT_FALSE(ParseFrequencies(std::string_view(bytes).substr(0, i), damage)) << "size " << i;
  }
  EXPECT_FALSE(ParseFrequencies(bytes + '\0', damage));
}

// Damage that keeps the checksum right: a file written by a faulty builder.
TEST(FrequencyFile, RefusesContentsOutOfOrderOrOutOfRange) {
  // Each change breaks one rule and keeps the others, so the message can be matched to it. Raising
  // the second pair from 2, 0 to 3, 0 keeps the order but names a fourth syllable. Copying the
  // first compound over the second makes a duplicate, which counts as out of order.
  const struct {
    const char* what;
    void (*spoil)(TextFrequencies&);
  } cases[] = {
      {"syllables out of order",
       [](TextFrequencies& f) { std::swap(f.syllables[0], f.syllables[1]); }},
      {"an empty syllable", [](TextFrequencies& f) { f.syllables[0].clear(); }},
      {"pairs out of order", [](TextFrequencies& f) { std::swap(f.pairs[0], f.pairs[1]); }},
      {"a pair out of range", [](TextFrequencies& f) { f.pairs[1].first = 3; }},
      {"compounds out of order", [](TextFrequencies& f) { f.compounds[1] = f.compounds[0]; }},
      {"a compound out of range", [](TextFrequencies& f) { f.compounds[1].second = 9; }},
  };
  for (const auto& c : cases) {
    TextFrequencies spoilt = Sample();
    c.spoil(spoilt);
    std::string damage;
    EXPECT_FALSE(ParseFrequencies(SerializeFrequencies(spoilt), damage)) << c.what;
    // The case's name doubles as the text that the damage message has to contain.
    EXPECT_THAT(damage, HasSubstr(c.what));
  }
}

TEST(FrequencyFile, LivesBesideItsDataFile) {
  // An extension is replaced, and a name without one gets it appended.
  EXPECT_EQ(CompanionPath("build/data/vantole.dat"), "build/data/vantole.frq");
  EXPECT_EQ(CompanionPath("dictionary"), "dictionary.frq");
}

}  // namespace
}  // namespace vantole
