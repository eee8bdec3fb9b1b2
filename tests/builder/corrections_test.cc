// Tests of reading and applying the reviewed corrections to the sources' words.
#include "builder/corrections.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builder/source_error.h"

namespace vantole {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Corrections, DropAddAndReplaceWordsAndHeadwords) {
  const std::vector<Correction> corrections = ParseCorrections(
      "# why these\n"
      "\n"
      "drop loang lỗ: wrong mark\n"
      "replace dãi màu -> dải màu : a band\n"
      "add dải thẻ: tabs\n",
      "c.txt");
  ASSERT_EQ(corrections.size(), 3u);
  // Comment and blank lines are skipped but still counted, so the number matches what an editor
  // shows.
  EXPECT_EQ(corrections[1].line, 4u);
  EXPECT_EQ(corrections[1].reason, "a band");
  std::vector<std::string> words = {"loang lổ", "loang lỗ", "dãi màu"};
  std::vector<DefinedWord> definitions = {{"loang lỗ", {"x"}}, {"dãi màu", {"y"}}};
  // Every correction is tried against the untouched lists, before any of them is applied.
  for (const Correction& correction : corrections) {
    EXPECT_TRUE(ChangesSomething(correction, words, definitions)) << correction.word;
  }
  ApplyCorrections(corrections, words, definitions);
  EXPECT_THAT(words, ElementsAre("loang lổ", "dải màu", "dải thẻ"));
  // A drop removes the definition with the word, a replace renames the headwords too and keeps
  // their definitions, and an add touches the word list alone.
  ASSERT_EQ(definitions.size(), 1u);
  EXPECT_EQ(definitions[0].word, "dải màu");
  // Once applied, a correction finds nothing left to change, which is how an outdated one can be
  // told.
  for (const Correction& correction : corrections) {
    EXPECT_FALSE(ChangesSomething(correction, words, definitions)) << correction.word;
  }
}

TEST(Corrections, RefusesALineThatIsNoChangeWithItsReason) {
  // A reason made of spaces counts as none, and so does a replacement word.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"drop mả", "c.txt: line 2: a change needs its reason"},
      {"drop mả:  ", "c.txt: line 2: a change needs its reason"},
      {"remove mả: no", "c.txt: line 2: unknown change \"remove\""},
      {"replace mả: no", "c.txt: line 2: replace needs \"WORD -> WORD\""},
      {"replace mả -> : no", "c.txt: line 2: replace needs a word after"},
      {"add : no", "c.txt: line 2: a change needs its word"},
  };
  for (const auto& c : cases) {
    try {
      ParseCorrections(std::string("# first\n") + c.line + "\n", "c.txt");
      ADD_FAILURE() << c.line;
    } catch (const SourceError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.line;
    }
  }
}

}  // namespace
}  // namespace vantole
