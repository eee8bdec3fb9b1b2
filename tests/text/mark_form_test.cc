// Tests for writing a word's marks as a text has them: precomposed, decomposed, or the tone apart.
#include "text/mark_form.h"

#include <gtest/gtest.h>

namespace vantole {
namespace {

TEST(MarkForm, WritesAWordInEachFormAndKnowsTheFormOfItsBytes) {
  const struct {
    std::string_view word, decomposed, tone_apart;
  } cases[] = {
      {"mã", "ma\u0303", "ma\u0303"},
      {"giữ", "giu\u031B\u0303", "giư\u0303"},
      // NFD puts the dot below before the circumflex, the tone apart after it.
      {"MỘ", "MO\u0323\u0302", "MÔ\u0323"},
      {"nhiều", "nhie\u0302\u0300u", "nhiê\u0300u"},
      {"đẫ", "đa\u0302\u0303", "đâ\u0303"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(InMarkForm(c.word, MarkForm::kComposed), c.word);
    EXPECT_EQ(InMarkForm(c.word, MarkForm::kDecomposed), c.decomposed);
    EXPECT_EQ(InMarkForm(c.word, MarkForm::kToneApart), c.tone_apart);
    EXPECT_EQ(MarkFormOf(c.word, c.word), MarkForm::kComposed);
    if (c.decomposed != c.tone_apart) {
      EXPECT_EQ(MarkFormOf(c.decomposed, c.word), MarkForm::kDecomposed);
      EXPECT_EQ(MarkFormOf(c.tone_apart, c.word), MarkForm::kToneApart);
    }
  }
}

TEST(MarkForm, KnowsNoFormOfOtherBytesOrMarksOutOfOrder) {
  EXPECT_EQ(MarkFormOf("m&atilde;", "mã"), std::nullopt);
  EXPECT_EQ(MarkFormOf("mả", "mã"), std::nullopt);
  EXPECT_EQ(MarkFormOf("giu\u0303\u031B", "giữ"), std::nullopt);
}

}  // namespace
}  // namespace vantole
