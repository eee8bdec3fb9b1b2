// Tests of the evidence index's join: each spelling's codes and its twin's, found by one probe.
#include "check/evidence_index.h"

#include <gtest/gtest.h>

#include <string_view>

#include "support/fixture_index.h"
#include "text/unicode.h"

namespace vantole {
namespace {

SpellingFacts FactsOf(const EvidenceIndex& index, std::string_view utf8) {
  return index.FactsOfKey(SpellingKeyOf(*FromUtf8(utf8)));
}

// Twins of every length a spelling may have, the longest filling its key to the last byte; one
// known to the dictionary alone, one to the text alone, one with no twin known at all.
TEST(EvidenceIndex, GivesEachSpellingItsTwinsCodes) {
  const EvidenceIndex index =
      FixtureIndex({"ả ã", "nghiểngx nghiễngx", "mả mã", "đổ vỡ"}, {}, FixtureText("bẻ bẽ\nmả\n"));
  const struct {
    const char* spelling;
    const char* twin;  // nullptr: none known
  } cases[] = {
      {"ả", "ã"},   {"ã", "ả"},   {"nghiểngx", "nghiễngx"}, {"nghiễngx", "nghiểngx"},
      {"mả", "mã"}, {"bẻ", "bẽ"}, {"đổ", nullptr},          {"vỡ", nullptr},
  };
  for (const auto& c : cases) {
    const SpellingFacts facts = FactsOf(index, c.spelling);
    ASSERT_TRUE(IsKnown(facts.codes)) << c.spelling;
    const SyllableCodes twin = c.twin ? FactsOf(index, c.twin).codes : SyllableCodes{};
    EXPECT_EQ(facts.twin.dictionary, twin.dictionary) << c.spelling;
    EXPECT_EQ(facts.twin.text, twin.text) << c.spelling;
  }
}

}  // namespace
}  // namespace vantole
