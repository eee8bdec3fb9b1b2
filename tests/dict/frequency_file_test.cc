// Tests of the companion frequency file: what is written reads back, and damage is refused.
#include "dict/frequency_file.h"

#include "dict/checksum.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace vantole {
namespace {

using ::testing::HasSubstr;

// Writes small frequency tables with SerializeFrequencies, reads them back with ParseFrequencies,
// and checks that damaged files are refused. Sample gives consistent tables that the tests compare
// with, spoil or cut, while PairsOf and All turn what was read into plain vectors. Tables spoilt
// before writing get a matching checksum, so the reader must find the fault in the contents; bytes
// changed after writing test the file as a whole.
TextFrequencies Sample() {
  TextFrequencies sample;
  sample.sources = "text 1.0\n";
  sample.syllables = {"a", "ba", "ca"};
  // 70000 does not fit in 16 bits, so a count cut to that width would not read back equal.
  sample.counts = {7, 0, 70000};
  sample.pairs = {{0, 2, 5}, {2, 0, 1}};
  sample.compounds = {{0, 1}, {1, 2}};
  sample.nearby = {{0, 1, 3}, {0, 2, 2}, {2, 0, 4}};
  // Each total is the kept counts of that syllable plus its unkept number: 3 + 2 + 1 = 6 for "a"
  // and 4 + 5 = 9 for "ca".
  sample.nearby_totals = {6, 0, 9};
  sample.nearby_unkept = {1, 0, 5};
  return sample;
}

std::optional<FrequencyTables> Parse(std::string bytes, std::string& damage) {
  // The bytes go in both as the contents and as a shared owner, so that the result can keep them
  // alive after this function's own pointer is gone.
  const auto held = std::make_shared<const std::string>(std::move(bytes));
  return ParseFrequencies(*held, held, damage);
}

using Triple = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

// The pairs of `pairs` as (first, second, count) indexes, the counts 0 without them.
std::vector<Triple> PairsOf(const StoredPairs& pairs) {
  std::vector<Triple> out;
  // The run of `first` lies between two neighbouring starts, so there is one start more than there
  // are syllables. Adding to `first`, not subtracting from the size, keeps the loop from running
  // when there are no starts.
  for (std::uint32_t first = 0; first + 1 < pairs.starts.size(); ++first) {
    for (std::uint32_t at = pairs.starts[first]; at < pairs.starts[first + 1]; ++at) {
      // Seconds are stored one higher than the index, so index 2 is held as 3.
      out.emplace_back(first, pairs.seconds[at] - 1u, pairs.counts.size() ? pairs.counts[at] : 0);
    }
  }
  return out;
}

template <typename T>
std::vector<T> All(const StoredNumbers<T>& numbers) {
  std::vector<T> out;
  for (std::size_t i = 0; i < numbers.size(); ++i) out.push_back(numbers[i]);
  return out;
}

TEST(FrequencyFile, ReadsBackWhatWasWritten) {
  std::string damage;
  const std::optional<FrequencyTables> read = Parse(SerializeFrequencies(Sample()), damage);
  ASSERT_TRUE(read) << damage;
  EXPECT_EQ(read->sources, Sample().sources);
  std::vector<Text> syllables;
  for (const std::uint64_t key : All(read->syllables)) {
    // A key is the syllable's 8 bytes in memory order, filled up with zeros. The sample's
    // syllables are shorter than 8 bytes, so there is a zero to cut at.
    syllables.emplace_back(reinterpret_cast<const char*>(&key), 8);
    syllables.back().resize(syllables.back().find('\0'));
  }
  EXPECT_EQ(syllables, Sample().syllables);
  EXPECT_EQ(All(read->counts), Sample().counts);
  EXPECT_EQ(PairsOf(read->pairs), (std::vector<Triple>{{0, 2, 5}, {2, 0, 1}}));
  EXPECT_EQ(PairsOf(read->compounds), (std::vector<Triple>{{0, 1, 0}, {1, 2, 0}}));
  // "a" is before "ca" 5 times and "ca" before "a" once: one kind before each, once for "a".
  EXPECT_EQ(All(read->kinds_before), (std::vector<std::uint32_t>{1, 0, 1}));
  EXPECT_EQ(All(read->once_before), (std::vector<std::uint32_t>{1, 0, 0}));
  // Indexed by the first syllable of a pair: only "ca" before "a" has the count 1, which puts the
  // 1 at index 2.
  EXPECT_EQ(All(read->once_after), (std::vector<std::uint32_t>{0, 0, 1}));
  EXPECT_EQ(PairsOf(read->nearby), (std::vector<Triple>{{0, 1, 3}, {0, 2, 2}, {2, 0, 4}}));
  EXPECT_EQ(All(read->nearby_totals), Sample().nearby_totals);
  EXPECT_EQ(All(read->nearby_unkept), Sample().nearby_unkept);
  const std::optional<FrequencyTables> empty = Parse(SerializeFrequencies({}), damage);
  ASSERT_TRUE(empty) << damage;
  EXPECT_EQ(empty->syllables.size(), 0u);
}

// A file written before the nearby counts were: the same tables without its last section.
TEST(FrequencyFile, ReadsAFileWithoutNearbyCountsAsOneThatHasNone) {
  TextFrequencies sample = Sample();
  // Without nearby pairs the section has a fixed size, here 4 + 4 * 4 + 2 * 4 * 3 = 44 bytes, and
  // can be cut off by arithmetic.
  sample.nearby.clear();
  const std::string whole = SerializeFrequencies(sample);
  // The section: its size, the starts of the syllables' runs and the two numbers of each.
  const std::size_t section = 4 + 4 * (sample.syllables.size() + 1) + 2 * 4 * 3;
  // The last 8 bytes are the checksum of everything before them, so it goes too and is made anew
  // for the shorter contents.
  std::string older = whole.substr(0, whole.size() - 8 - section);
  const std::uint64_t checksum = Checksum64(older);
  // The lowest byte is written first.
  for (int shift = 0; shift < 64; shift += 8) older += static_cast<char>(checksum >> shift & 0xFF);
  std::string damage;
  const std::optional<FrequencyTables> read = Parse(older, damage);
  ASSERT_TRUE(read) << damage;
  EXPECT_EQ(All(read->counts), sample.counts);
  // No starts at all, where a file with an empty nearby section would still hold one for each
  // syllable and one more.
  EXPECT_EQ(read->nearby.starts.size(), 0u);
  EXPECT_EQ(read->nearby_totals.size(), 0u);
}

TEST(FrequencyFile, WritesNoSyllableThatItCannotHold) {
  TextFrequencies long_syllable = Sample();
  // Nine letters, one more than the 8 bytes of a key.
  long_syllable.syllables[2] = "nghiengxx";
  EXPECT_THROW(SerializeFrequencies(long_syllable), std::length_error);
  TextFrequencies many;
  many.syllables.resize(kMaxFrequencySyllables + 1, "a");
  // The counts grow along with the syllables, so that the number of syllables is the only limit
  // passed.
  many.counts.resize(many.syllables.size());
  EXPECT_THROW(SerializeFrequencies(many), std::length_error);
}

TEST(FrequencyFile, RefusesEveryChangedOrMissingByte) {
  const std::string bytes = SerializeFrequencies(Sample());
  std::string damage;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string changed = bytes;
    // Flips one bit, so the byte is sure to differ. The loop reaches the checksum's own bytes as
    // well.
    changed[i] = static_cast<char>(changed[i] ^ 0x20);
    EXPECT_FALSE(Parse(changed, damage)) << "byte " << i;
    EXPECT_FALSE(Parse(bytes.substr(0, i), damage)) << "size " << i;
  }
  EXPECT_FALSE(Parse(bytes + '\0', damage));
}

// Damage that keeps the checksum right: a file written by a faulty builder.
TEST(FrequencyFile, RefusesContentsOutOfOrderOrOutOfRange) {
  const struct {
    // Names the case and must also occur in the reader's damage message, so rewording that message
    // means changing it here.
    const char* what;
    void (*spoil)(TextFrequencies&);
  } cases[] = {
      {"syllables out of order",
       [](TextFrequencies& f) { std::swap(f.syllables[0], f.syllables[1]); }},
      {"an empty syllable", [](TextFrequencies& f) { f.syllables[0].clear(); }},
      {"a zero byte in a syllable", [](TextFrequencies& f) { f.syllables[1] = Text("b\0a", 3); }},
      {"pairs out of order",
       [](TextFrequencies& f) {
         // Puts second 1 after second 2 in the run of syllable 0, where seconds must rise.
         f.pairs[1] = {0, 1, 1};
       }},
      {"pair runs out of range", [](TextFrequencies& f) { f.pairs[1].first = 3; }},
      {"a pair out of range", [](TextFrequencies& f) { f.pairs[1].second = 3; }},
      {"compounds out of order", [](TextFrequencies& f) { f.compounds[1] = f.compounds[0]; }},
      {"a compound out of range", [](TextFrequencies& f) { f.compounds[1].second = 9; }},
      {"nearby pairs out of order",
       [](TextFrequencies& f) { std::swap(f.nearby[0], f.nearby[1]); }},
      {"a nearby pair out of range", [](TextFrequencies& f) { f.nearby[2].second = 3; }},
  };
  for (const auto& c : cases) {
    TextFrequencies spoilt = Sample();
    c.spoil(spoilt);
    std::string damage;
    EXPECT_FALSE(Parse(SerializeFrequencies(spoilt), damage)) << c.what;
    EXPECT_THAT(damage, HasSubstr(c.what));
  }
}

// Enough pairs that the reader checks them eight at a time: a pair out of place anywhere, inside
// a run or where one begins, is refused, and the sound file read.
TEST(FrequencyFile, RefusesAPairOutOfPlaceAnywhereAmongMany) {
  TextFrequencies many;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    many.syllables.emplace_back(1, letter);
    many.counts.push_back(1);
  }
  // Runs of 0 to 4 pairs, most beginning below where the one before them ended.
  std::vector<bool> begins_run;
  for (std::uint32_t first = 0; first < 26; ++first) {
    for (std::uint32_t k = 0; k < first % 5; ++k) {
      // Seconds rise by 2 from first % 3: syllable 4 gets 1, 3, 5, 7, and the next run, of
      // syllable 6, begins again at 0. The largest is 8, well inside the 26 syllables. There are
      // 50 pairs, six eights and two left over.
      many.pairs.push_back({first, first % 3 + 2 * k, 1});
      begins_run.push_back(k == 0);
    }
  }
  std::string damage;
  const std::optional<FrequencyTables> sound = Parse(SerializeFrequencies(many), damage);
  ASSERT_TRUE(sound) << damage;
  ASSERT_EQ(PairsOf(sound->pairs).size(), many.pairs.size());
  for (std::size_t p = 0; p < many.pairs.size(); ++p) {
    TextFrequencies spoilt = many;
    // One past the last index, 25.
    spoilt.pairs[p].second = 26;
    EXPECT_FALSE(Parse(SerializeFrequencies(spoilt), damage)) << "pair " << p << " out of range";
    // Inside a run, repeating the second before it is already out of order. The first pair of a
    // run has none before it to repeat, so it takes ~0u, which becomes 0 when one is added for
    // storing. Pair 0 begins a run, so p - 1 is not reached for it.
    spoilt.pairs[p].second = begins_run[p] ? ~0u : many.pairs[p - 1].second;
    EXPECT_FALSE(Parse(SerializeFrequencies(spoilt), damage)) << "pair " << p << " out of order";
  }
}

TEST(FrequencyFile, LivesBesideItsDataFile) {
  // An extension is replaced; a name without one has .frq added.
  EXPECT_EQ(CompanionPath("build/data/vantole.dat"), "build/data/vantole.frq");
  EXPECT_EQ(CompanionPath("dictionary"), "dictionary.frq");
}

}  // namespace
}  // namespace vantole
