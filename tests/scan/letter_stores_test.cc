// Tests for the letters that a scan's user keeps while later lines are scanned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan/line_scan.h"
#include "text/unicode.h"

namespace vantole {
namespace {

// What a syllable's views read: as written, in lower case, as the key.
std::string LettersOf(const ScannedSyllable& s) {
  return ToUtf8(s.written) + '|' + ToUtf8(s.folded) + '|' + ToUtf8(s.key);
}

// Lines of many sizes, one far past a block, so that the kept letters span blocks.
std::string LineNumbered(std::size_t n) {
  const char* const words[] = {"Thăm", "mồ", "mả", "Hoà", "nghiêng", "ĐÃ", "bản-đồ"};
  std::string line;
  const std::size_t count = n % 5 == 4 ? 1500 : 1 + n % 40;
  for (std::size_t k = 0; k < count; ++k) line += std::string(words[(n + k) % 7]) + ' ';
  return line;
}

TEST(LetterStores, KeepTheLettersOfKeptSyllablesWhateverIsScannedAfterThem) {
  ScannedLine scanned;
  std::vector<ScannedSyllable> kept;
  std::vector<std::string> expected;
  for (std::size_t n = 0; n < 200; ++n) {
    // From halfway on, the first half is let go.
    const std::size_t first = n < 100 ? 0 : expected.size() / 2;
    if (first < kept.size()) scanned.letters.KeepFrom(kept[first].folded);
    ScanLine(LineNumbered(n), scanned);
    for (const ScannedSyllable& s : scanned.syllables) {
      kept.push_back(s);
      expected.push_back(LettersOf(s));
    }
    for (std::size_t k = first; k < kept.size(); ++k) {
      ASSERT_EQ(LettersOf(kept[k]), expected[k]) << "line " << n << ", syllable " << k;
    }
  }
}

}  // namespace
}  // namespace vantole
