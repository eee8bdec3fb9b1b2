/*
 * Checks how a typed key joins with a letter, such as a and ^ giving â. ComposeMark takes the key
 * by reference: on success it overwrites it with the composed letter, otherwise it returns false
 * and leaves the key as typed. The pairs in kPairs drive the main test through both outcomes, with
 * One turning each UTF-8 string into its display code. Two further tests sweep the toned letters
 * against all 256 key codes and check the shape of the tables behind the composing.
 */
#include "text/composition.h"

#include <gtest/gtest.h>

#include "text/unicode.h"

namespace vantole {
namespace {

// The string must be one precomposed character, since FromUtf8 refuses a letter followed by a
// combining mark.
Code One(std::string_view utf8) {
  const std::optional<Text> text = FromUtf8(utf8);
  EXPECT_TRUE(text && text->size() == 1) << utf8;
  return CodeAt(*text, 0);
}

struct Pair {
  const char* letter;
  const char* key;
  const char* result;  // nullptr: composes nothing
};

// Every pair of the table, in its order, then the pairs that must compose nothing.
// clang-format off
const Pair kPairs[] = {
    {"a", "'", "á"},  {"a", "`", "à"},  {"a", "?", "ả"},  {"a", "~", "ã"},  {"a", ".", "ạ"},
    {"e", "'", "é"},  {"e", "`", "è"},  {"e", "?", "ẻ"},  {"e", "~", "ẽ"},  {"e", ".", "ẹ"},
    {"i", "'", "í"},  {"i", "`", "ì"},  {"i", "?", "ỉ"},  {"i", "~", "ĩ"},  {"i", ".", "ị"},
    {"o", "'", "ó"},  {"o", "`", "ò"},  {"o", "?", "ỏ"},  {"o", "~", "õ"},  {"o", ".", "ọ"},
    {"u", "'", "ú"},  {"u", "`", "ù"},  {"u", "?", "ủ"},  {"u", "~", "ũ"},  {"u", ".", "ụ"},
    {"y", "'", "ý"},  {"y", "`", "ỳ"},  {"y", "?", "ỷ"},  {"y", "~", "ỹ"},  {"y", ".", "ỵ"},
    {"a", "^", "â"},  {"a", "(", "ă"},  {"e", "^", "ê"},  {"o", "^", "ô"},  {"o", "+", "ơ"},
    {"u", "+", "ư"},  {"â", "'", "ấ"},  {"â", "`", "ầ"},  {"â", "?", "ẩ"},  {"â", "~", "ẫ"},
    {"â", ".", "ậ"},  {"ă", "'", "ắ"},  {"ă", "`", "ằ"},  {"ă", "?", "ẳ"},  {"ă", "~", "ẵ"},
    {"ă", ".", "ặ"},  {"ê", "'", "ế"},  {"ê", "`", "ề"},  {"ê", "?", "ể"},  {"ê", "~", "ễ"},
    {"ê", ".", "ệ"},  {"ô", "'", "ố"},  {"ô", "`", "ồ"},  {"ô", "?", "ổ"},  {"ô", "~", "ỗ"},
    {"ô", ".", "ộ"},  {"ơ", "'", "ớ"},  {"ơ", "`", "ờ"},  {"ơ", "?", "ở"},  {"ơ", "~", "ỡ"},
    {"ơ", ".", "ợ"},  {"ư", "'", "ứ"},  {"ư", "`", "ừ"},  {"ư", "?", "ử"},  {"ư", "~", "ữ"},
    {"ư", ".", "ự"},  {"d", "d", "đ"},  {"d", "-", "đ"},  {"a", "a", "ă"},  {"e", "e", "ê"},
    {"o", "o", "ơ"},  {"u", "u", "ư"},
    // Texts that first occur spanning two pairs, and pairs that are no pair at all.
    {"a", "e", nullptr}, {"e", "o", nullptr}, {"o", "u", nullptr}, {"á", "^", nullptr},
    {"á", "?", nullptr}, {"y", "^", nullptr}, {"i", "+", nullptr}, {"b", "'", nullptr},
    {"đ", "d", nullptr}, {"'", "a", nullptr}, {"a", "b", nullptr}, {"ấ", "'", nullptr},
};
// clang-format on

TEST(ComposeMark, ComposesExactlyThePairsOfTheTable) {
  int composed = 0;
  for (const Pair& pair : kPairs) {
    const Code letter = One(pair.letter);
    const Code typed = One(pair.key);
    // ComposeMark may write to key, so the code as typed is kept apart to compare with after a
    // refusal.
    Code key = typed;
    const bool result = ComposeMark(letter, key);
    SCOPED_TRACE(std::string(pair.letter) + pair.key);
    if (pair.result) {
      EXPECT_TRUE(result);
      EXPECT_EQ(key, One(pair.result));
      ++composed;
    } else {
      EXPECT_FALSE(result);
      EXPECT_EQ(key, typed);
    }
  }
  // Guards against a pair dropped from kPairs: 30 toned plain vowels, 6 vowels given a shape, 30
  // toned â ă ê ô ơ ư, and 6 for đ and the doubled vowels make 72.
  EXPECT_EQ(composed, 72);
}

TEST(ComposeMark, NoLetterWithAToneTakesAnyKey) {
  const Text tones = *FromUtf8("áàảãạấầẩẫậắằẳẵặéèẻẽẹếềểễệíìỉĩịóòỏõọốồổỗộớờởỡợúùủũụứừửữựýỳỷỹỵ");
  // The shape has to come before the tone: â then ' gives ấ, but á then ^ gives nothing.
  for (const char letter : tones) {
    for (int key = 0; key < 256; ++key) {
      Code k = static_cast<Code>(key);
      EXPECT_FALSE(ComposeMark(static_cast<Code>(letter), k));
    }
  }
}

TEST(CompositionTable, HoldsSeventyTwoPairsAndTheirResults) {
  EXPECT_EQ(CompositionKeys().size(), 144u);
  EXPECT_EQ(CompositionResults().size(), 144u);
  // Two positions for each pair make 2 * 72 = 144. An odd position is where a text would span two
  // pairs, and the results hold only a blank there.
  for (std::size_t p = 1; p < 144; p += 2) EXPECT_EQ(CompositionResults()[p], ' ');
}

}  // namespace
}  // namespace vantole
