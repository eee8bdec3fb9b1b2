/*
 * Follows dictionary words on their way to the content of the data file. SyllablesOf and GlossesOf
 * turn raw words and definitions into syllables or refuse them, CollationKey gives the
 * alphabetical order, and SelectContent files each compound, phrase and gloss under a head
 * syllable. The heads are mostly syllables with a hỏi or ngã mark; an unmarked one comes in when a
 * list overflows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builder/collation.h"
#include "builder/content.h"
#include "builder/syllables.h"
#include "text/unicode.h"

namespace vantole {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

Text Dc(std::string_view utf8) {
  return FromUtf8(utf8).value();
}

Syllables Dcs(std::initializer_list<std::string_view> utf8) {
  Syllables out;
  for (const std::string_view syllable : utf8) out.push_back(Dc(syllable));
  return out;
}

TEST(Syllables, TakesOnlyLowerCaseSyllablesOfTheSet) {
  EXPECT_EQ(SyllablesOf("mồ mả"), Dcs({"mồ", "mả"}));
  // Decomposed input is composed first: a with a combining hook above is ả.
  EXPECT_EQ(SyllablesOf("ma\xCC\x89"), Dcs({"mả"}));
  EXPECT_EQ(SyllablesOf("nghiêngnghiêngn"), Dcs({"nghiêngnghiêngn"}));  // 15 letters
  // One bad part refuses the whole word: a capital, a hyphen, a digit, a doubled or outer space,
  // no text at all, a syllable of 16 letters, or a byte that is never valid UTF-8.
  for (const char* refused : {"Hà Nội", "a-lô", "3 que", "mồ  mả", " mả", "mả ", "",
                              "nghiêngnghiêngng", "pizza!", "\xFF"}) {
    EXPECT_EQ(SyllablesOf(refused), std::nullopt) << refused;
  }
}

TEST(Syllables, GlossesAreShortDefinitionsOnePerPartBetweenCommas) {
  EXPECT_THAT(GlossesOf("mộ"), ElementsAre(Dcs({"mộ"})));
  EXPECT_THAT(GlossesOf("tài, giỏi"), ElementsAre(Dcs({"tài"}), Dcs({"giỏi"})));
  EXPECT_THAT(GlossesOf("mã cân [nói tắt]"), ElementsAre(Dcs({"mã", "cân"})));
  // Unlike in a word, a doubled space does no harm in a definition, and a bracketed remark is
  // dropped before the syllables are counted.
  EXPECT_THAT(GlossesOf("(cũ) như  chưa"), ElementsAre(Dcs({"như", "chưa"})));
  EXPECT_THAT(GlossesOf("nhớ đến, tưởng đến"),
              ElementsAre(Dcs({"nhớ", "đến"}), Dcs({"tưởng", "đến"})));
  // The limit is four syllables over all parts together: "nhớ đến, tưởng đến" just fits, and a
  // fifth syllable discards the whole definition, not only the part that goes over.
  EXPECT_THAT(GlossesOf("một hai ba bốn năm"), IsEmpty());
  EXPECT_THAT(GlossesOf("cho là, cho rằng, nghĩ"), IsEmpty());  // five syllables in all
  EXPECT_THAT(GlossesOf("xem Hà"), IsEmpty());
  EXPECT_THAT(GlossesOf("[nói tắt]"), IsEmpty());
}

TEST(Collation, OrdersAsTheVietnameseAlphabet) {
  const std::vector<std::string> ordered{"a",   "ả",  "ă",  "â", "b", "d", "đ", "ma", "má",
                                         "mai", "mă", "mâ", "o", "ô", "ơ", "u", "ư",  "y"};
  // Comparing neighbours is enough, as the order is transitive. The tone decides only between
  // equal letters: "má" comes before "mai", while "mă" follows both because ă is a letter of its
  // own.
  for (std::size_t i = 1; i < ordered.size(); ++i) {
    EXPECT_LT(CollationKey({Dc(ordered[i - 1])}), CollationKey({Dc(ordered[i])})) << ordered[i];
  }
  EXPECT_LT(CollationKey(Dcs({"ma"})), CollationKey(Dcs({"ma", "ma"})));
  // Keys compare syllable by syllable. Run together, "mama" would sort after "mai", since m
  // follows i.
  EXPECT_LT(CollationKey(Dcs({"ma", "ma"})), CollationKey(Dcs({"mai"})));
}

TEST(Content, StoresEachCompoundOnceUnderItsMarkedSyllable) {
  // "bàn ghế" has no marked syllable and "Mã Lai" has capitals, so neither is stored. "mã" alone
  // is no compound and adds nothing.
  const Content content = SelectContent({"mồ mả", "mả cha", "sửa chữa", "bàn ghế", "Mã Lai",
                                         "mã số", "mã", "mồ mả", "chữ số la mã", "la mã hoá"},
                                        {});
  EXPECT_THAT(content.at(Dc("mả")).first, ElementsAre(Dc("cha")));
  EXPECT_THAT(content.at(Dc("mả")).last, ElementsAre(Dc("mồ")));  // once, though listed twice
  EXPECT_THAT(content.at(Dc("sửa")).first, ElementsAre(Dc("chữa")));
  EXPECT_FALSE(content.contains(Dc("chữa")));  // found there by the reverse search
  EXPECT_THAT(content.at(Dc("mã")).first, ElementsAre(Dc("số")));
  // A phrase is stored without its head: "chữ số la mã" leaves three syllables under "mã".
  EXPECT_THAT(content.at(Dc("mã")).phrases, ElementsAre(Dcs({"chữ", "số", "la"})));
  EXPECT_FALSE(content.contains(Dc("ghế")));
  EXPECT_FALSE(content.contains(Dc("hoá")));  // a phrase that ends in an unmarked syllable
}

TEST(Content, GlossesComeFromDefinitionsOfMarkedSyllablesOnly) {
  const Content content = SelectContent(
      {}, {{"mả", {"mộ", "khả năng làm được việc gì đó hay xảy ra", "tài, giỏi", "mộ"}},
           {"ma", {"hồn"}},
           {"mã số", {"số"}}});
  // The ten-syllable definition is dropped, the second "mộ" is not repeated, and "tài, giỏi" gives
  // two glosses.
  EXPECT_THAT(content.at(Dc("mả")).glosses, ElementsAre(Dcs({"mộ"}), Dcs({"tài"}), Dcs({"giỏi"})));
  EXPECT_FALSE(content.contains(Dc("ma")));
  // A defined word is a word too, but its definitions gloss single syllables only.
  EXPECT_THAT(content.at(Dc("mã")).first, ElementsAre(Dc("số")));
  EXPECT_THAT(content.at(Dc("mã")).glosses, IsEmpty());
}

TEST(Content, ListsAreAlphabeticalAndOverlongEndingListsSpillToTheFirstSyllables) {
  std::vector<std::string> words;
  std::vector<std::string> firsts;
  // Consonants run backwards and vowels are jumbled, so a sorted result cannot come from the input
  // order.
  for (const char* a : {"n", "m", "l", "k", "h", "g", "d", "c", "b"}) {
    for (const char* b : {"ư", "ơ", "ô", "a", "e", "i", "o", "u"}) {
      firsts.push_back(std::string(a) + b);
      words.push_back(firsts.back() + " hỏi");
    }
  }
  ASSERT_EQ(words.size(), 72u);
  const Content content = SelectContent(words, {});
  const HeadContent& hoi = content.at(Dc("hỏi"));
  // An entry holds at most 63 codes; SerializeDataFile refuses 64. In alphabetical order b to l
  // give 7 * 8 = 56 syllables and "ma" to "mu" seven more, so "mư" and the eight with n are left
  // over.
  ASSERT_EQ(hoi.last.size(), 63u);
  EXPECT_EQ(hoi.last.front(), Dc("ba"));
  EXPECT_EQ(hoi.last[1], Dc("be"));
  EXPECT_EQ(hoi.last.back(), Dc("mu"));
  // Each leftover word turns round: "mư hỏi" is kept under "mư" with "hỏi" as its second syllable,
  // so no word is lost, though "mư" has no mark.
  for (const char* moved : {"mư", "na", "ne", "ni", "no", "nô", "nơ", "nu", "nư"}) {
    EXPECT_THAT(content.at(Dc(moved)).first, ElementsAre(Dc("hỏi"))) << moved;
  }
}

}  // namespace
}  // namespace vantole
