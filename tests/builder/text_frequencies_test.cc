// Tests of the running text's counts in the companion file's form: the syllables near each hỏi or
// ngã syllable in its phrase.
#include "builder/text_frequencies.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "text/unicode.h"

namespace vantole {
namespace {

using Nearby = std::tuple<std::string, std::string, std::uint32_t>;

std::string Repeated(std::string_view line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out.append(line).append("\n");
  return out;
}

TEST(ToFrequencies, CountsTheSyllablesNearAMarkedOneInItsPhraseLeavingOutTheCommonest) {
  TextCounts counts;
  // "la", on most lines, tells of nothing; a syllable after a comma is of another phrase, and one
  // 7 syllables away too far; those seen once near it are counted but not kept.
  CountText(Repeated("sẽ cập nhật phiên", 2) + "đi sẽ, cập\n" + "sẽ a b c d e f gờ\n" +
                Repeated("la sẽ", 3) + Repeated("la", 2000),
            counts);
  const TextFrequencies frequencies = ToFrequencies(counts, "test");
  std::vector<Nearby> nearby;
  for (const SyllablePairCount& pair : frequencies.nearby) {
    nearby.emplace_back(ToUtf8(frequencies.syllables[pair.first]),
                        ToUtf8(frequencies.syllables[pair.second]), pair.count);
  }
  EXPECT_THAT(nearby, ::testing::ElementsAre(Nearby{"sẽ", "cập", 2}, Nearby{"sẽ", "nhật", 2},
                                             Nearby{"sẽ", "phiên", 2}));
  std::size_t se = 0;
  while (ToUtf8(frequencies.syllables[se]) != "sẽ") ++se;
  // Six kept, and đi, a, b, c, d, e and f once each.
  EXPECT_EQ(frequencies.nearby_totals[se], 13u);
  EXPECT_EQ(frequencies.nearby_unkept[se], 7u);
}

}  // namespace
}  // namespace vantole
