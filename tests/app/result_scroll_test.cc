// The wait after a lookup lets the user scroll back through results that left the window.
#include "app/result_scroll.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "support/fixture_file.h"
#include "support/test_machine.h"

namespace vantole {
namespace {

constexpr const char* kKeyPrompt = " Nhấn bất cứ nút nào để tiếp tục ...";

// mả heads 56 phrases, one line each: " - ba mả" to " - vao mả"; more than two windows hold.
std::string LongResultFile() {
  const char* initials[] = {"b", "c", "d", "đ", "g", "h", "k", "l", "m", "n", "r", "s", "t", "v"};
  FixtureFile file{.rhymes = ByteOrder({"a", "ai", "an", "ao", "ả", "ã"})};
  FixtureBlock block{"m"};
  const char* rhymes[] = {"a", "ai", "an", "ao"};
  for (int i = 0; i < 56; ++i) {
    // The remainder picks the initial and the quotient the rhyme: i = 13 gives "va", i = 14 "bai"
    // and i = 55 "vao".
    const std::string syllable = std::string(initials[i % 14]) + rhymes[i / 14];
    block.entries.push_back(file.EntryOf(EntryKind::kPhrase, "mả", {syllable}));
  }
  file.blocks = {block};
  return FixtureBytes(file);
}

struct Scrolled {
  std::string keys;
  int row;  // screen row
  std::string shows;
};

TEST(ResultScroll, MovesThroughEverythingTheLookupWrote) {
  // Without scroll keys the last 20 phrases stand on rows 2 to 21, so row 2 shows phrase 36,
  // counted from 0. One PgUp brings phrase 13, " - va mả", there: a step of 23 lines in a window
  // of 24 rows, which keeps one line in view. Scrolling stops at either end, so extra PgUp or PgDn
  // keys change nothing.
  const Scrolled cases[] = {
      {"", 25, kKeyPrompt},
      {"", 24, ""},
      {"<Up>", 25, ""},
      {"<Up><Up>", 25, " ***** Không có chữ \"mã\" *****"},
      {"<PgUp>", 2, " - va mả"},
      {"<PgUp><Up>", 2, " - ta mả"},
      {"<PgUp><PgUp><PgUp>", 3, "Tìm chữ: mả"},
      {"<PgUp><PgUp><PgUp>", 5, " - ba mả"},
      {"<PgUp><PgUp><PgUp><Down>", 4, " - ba mả"},
      {"<PgUp><PgUp><PgUp><PgDn><PgDn><PgDn>", 25, kKeyPrompt},
      {"<Down>", 25, kKeyPrompt},
  };
  for (const Scrolled& c : cases) {
    SCOPED_TRACE(c.keys);
    TestMachine machine;
    machine.AddFile("vantole.dat", LongResultFile());
    machine.Type("ma?<Enter>" + c.keys);
    EXPECT_FALSE(machine.Run(ProgramEntry).ended);
    EXPECT_EQ(machine.Rows()[c.row - 1], c.shows);
    EXPECT_TRUE(machine.Rows()[0].starts_with(" Nhóm")) << "the title line stays";
  }
}

TEST(ResultScroll, AnyOtherKeyEndsTheWaitAndTheNextWordStartsEmpty) {
  TestMachine machine;
  machine.AddFile("vantole.dat", LongResultFile());
  machine.Type("ma?<Enter><PgUp><Up>xb");
  EXPECT_FALSE(machine.Run(ProgramEntry).ended);
  // Comparing from the first prompt to the end also catches leftovers of the old result; the x
  // ended the wait without becoming part of the word.
  EXPECT_EQ(machine.ScreenText().substr(machine.ScreenText().find("Tìm")), "Tìm chữ: b\n");
}

// An empty dictionary gives two short messages that fit the window, so there is nothing to scroll
// and the key is used up like any other.
TEST(ResultScroll, ScrollKeysEndTheWaitWhenNothingLeftTheWindow) {
  for (const char* key : {"<PgUp>", "<Up>", "<PgDn>", "<Down>"}) {
    SCOPED_TRACE(key);
    TestMachine machine;
    machine.AddFile("vantole.dat", FixtureBytes(FixtureFile{}));
    machine.Type(std::string("ma?<Enter>") + key + "b");
    EXPECT_FALSE(machine.Run(ProgramEntry).ended);
    EXPECT_EQ(machine.ScreenText().substr(machine.ScreenText().find("Tìm")), "Tìm chữ: b\n");
  }
}

}  // namespace
}  // namespace vantole
