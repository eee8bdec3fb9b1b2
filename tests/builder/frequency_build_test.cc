// Tests of counting the running text for the companion frequency file.
#include "builder/frequency_build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "text/unicode.h"

namespace vantole {
namespace {

using ::testing::ElementsAre;

// Each syllable's count, and each pair's, as "first second count".
std::vector<std::string> Counted(const TextFrequencies& counted) {
  std::vector<std::string> out;
  for (std::size_t k = 0; k < counted.syllables.size(); ++k) {
    out.push_back(ToUtf8(counted.syllables[k]) + ' ' + std::to_string(counted.counts[k]));
  }
  for (const SyllablePairCount& pair : counted.pairs) {
    out.push_back(ToUtf8(counted.syllables[pair.first]) + ' ' +
                  ToUtf8(counted.syllables[pair.second]) + ' ' + std::to_string(pair.count));
  }
  return out;
}

TEST(CountTextFiles, CountsProgramsStringsTwiceOver) {
  const TempDir dir;
  const TextFrequencies counted = CountTextFiles(
      {dir.Write("text.txt", "sữa bò\n")}, {dir.Write("strings.txt", "sửa\nsữa\n")}, {}, "note");
  EXPECT_THAT(Counted(counted), ElementsAre("bò 1", "sửa 2", "sữa 3", "sữa bò 1"));
}

}  // namespace
}  // namespace vantole
