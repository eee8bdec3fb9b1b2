// Syllables split into initial and rhyme, encoded through the rhyme table and decoded back.
#include "dict/syllable.h"

#include <gtest/gtest.h>

#include "support/fixture_file.h"
#include "text/unicode.h"

namespace vantole {
namespace {

// A literal that is not valid UTF-8 gives no value, so value() throws and the test fails instead
// of comparing garbage.
Text Display(std::string_view utf8) {
  return FromUtf8(utf8).value();
}

// The longest initial wins, so "nghĩ" gives class 27 and not the 25 of "ngã". The letters after it
// count too: "giữ" splits off "gi" (18), but "gìn" only "g" (5), which leaves "ìn" as the rhyme.
// Class 0 leaves the whole syllable as the rest, as for "pả".
TEST(SplitInitial, FindsTheLongestInitialThatTheRulesAllow) {
  const struct {
    const char* syllable;
    int initial_class;
    const char* rest;
  } cases[] = {
      {"nghĩ", 27, "ĩ"}, {"ngã", 25, "ã"}, {"nhỏ", 26, "ỏ"}, {"quả", 22, "ả"}, {"phở", 21, "ở"},
      {"đỏ", 4, "ỏ"},    {"giữ", 18, "ữ"}, {"gìn", 5, "ìn"}, {"gĩ", 5, "ĩ"},   {"yểu", 0, "yểu"},
      {"ảo", 0, "ảo"},   {"pả", 0, "pả"},  {"qả", 0, "qả"},  {"gh", 19, ""},   {"ngh", 27, ""},
      {"chả", 17, "ả"},  {"khỉ", 20, "ỉ"}, {"trẻ", 23, "ẻ"}, {"thả", 24, "ả"}, {"bả", 1, "ả"},
      {"xả", 15, "ả"},   {"y", 0, "y"},    {"hgỉ", 6, "gỉ"}, {"a", 0, "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.syllable);
    const Text syllable = Display(c.syllable);
    const SplitSyllable split = SplitInitial(syllable);
    EXPECT_EQ(split.initial_class, c.initial_class);
    EXPECT_EQ(split.rest, Display(c.rest));
  }
}

// Nine rhymes before ã, so that ã is rhyme 10.
RhymeTable TenRhymes() {
  return LoadFixture(
             {.rhymes = ByteOrder({"ã", "a", "ai", "am", "an", "ang", "anh", "ao", "au", "ay"})})
      .rhymes;
}

TEST(FindRhyme, FindsEveryRhymeOfTheTableAndNothingElse) {
  const RhymeTable rhymes = TenRhymes();
  // Rhyme indices count from 1, which leaves 0 free to mean that the rhyme is absent.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(FindRhyme(rhymes, Rhyme(rhymes, i)), i);
  for (const char* absent : {"", "b", "aa", "anhh", "ă", "az"}) {
    EXPECT_EQ(FindRhyme(rhymes, Display(absent)), 0) << absent;
  }
  EXPECT_EQ(FindRhyme(LoadFixture({}).rhymes, "a"), 0);
}

TEST(FindRhyme, FindsTheEmptyRhymeFirstInOrder) {
  const RhymeTable rhymes = LoadFixture({.rhymes = {"", "a", "ã"}}).rhymes;
  EXPECT_EQ(FindRhyme(rhymes, ""), 1);
  // The rest of "gh" is empty, so it encodes only because this table holds the empty rhyme, here
  // as rhyme 1.
  EXPECT_EQ(EncodeSyllable(rhymes, "gh"), 19 * 2048 + 1);
}

TEST(EncodeSyllable, CombinesTheClassAndTheRhymeIndex) {
  const RhymeTable rhymes = TenRhymes();
  // 25 * 2048 + 10 = 51210: class 25 for "ng", rhyme 10 for "ã".
  EXPECT_EQ(EncodeSyllable(rhymes, Display("ngã")), 51210);
  EXPECT_EQ(EncodeSyllable(rhymes, Display("ang")), 5);
  // Without a rhyme in the table the whole code is 0; the class found for "ngh" does not survive.
  EXPECT_EQ(EncodeSyllable(rhymes, Display("ngh")), 0);
  EXPECT_EQ(EncodeSyllable(rhymes, Display("ngữ")), 0);
}

// Decoding takes more classes than SplitInitial is shown to give: 27, 28 and 31 all decode to
// "ngh".
TEST(DecodeSyllable, GivesTheInitialOfTheClassAndTheRhyme) {
  const RhymeTable rhymes = TenRhymes();
  const struct {
    SyllableCode code;
    const char* syllable;
  } cases[] = {
      {51210, "ngã"},
      {10, "ã"},
      {4 * 2048 + 10, "đã"},
      {16 * 2048 + 2, "yai"},
      {17 * 2048 + 1, "cha"},
      {26 * 2048 + 1, "nha"},
      {27 * 2048 + 1, "ngha"},
      {31 * 2048 + 1, "ngha"},
      {28 * 2048 + 10, "nghã"},
      // Rhyme indices the table does not hold give the initial alone.
      {13 * 2048, "t"},
      {13 * 2048 + 11, "t"},
      {2047, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(DecodeSyllable(rhymes, c.code), Display(c.syllable));
  }
}

TEST(DecodeSyllable, TurnsEveryCodeOfTheTableBackIntoItsSyllable) {
  const RhymeTable rhymes = TenRhymes();
  // A word added here needs its rhyme in TenRhymes, or it encodes to 0 and cannot come back.
  for (const char* syllable : {"ngã", "nghai", "giau", "quay", "đam", "ang", "thanh"}) {
    const Text text = Display(syllable);
    EXPECT_EQ(DecodeSyllable(rhymes, EncodeSyllable(rhymes, text)), text) << syllable;
  }
}

}  // namespace
}  // namespace vantole
