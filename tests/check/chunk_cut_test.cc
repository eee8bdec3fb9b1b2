// Tests for where a buffer of text may be cut into chunks. Each case marks the cut it expects
// with '|', or has none.
#include "check/chunk_cut.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vantole {
namespace {

struct Marked {
  std::string text;  // without the mark
  std::size_t cut;   // where the mark was, or 0
};

Marked Unmark(std::string_view marked) {
  const std::size_t at = marked.find('|');
  if (at == std::string_view::npos) return {std::string(marked), 0};
  return {std::string(marked.substr(0, at)) + std::string(marked.substr(at + 1)), at};
}

TEST(ChunkCut, FindsTheLastPhraseEndWithinItsReach) {
  for (const std::string_view marked : {
           "mồ mã. |bãn đồ",    // a blank after punctuation
           "mồ mã.\n|bãn đồ",   // a line end after punctuation
           "mồ mã 20\r\n|bãn",  // after a digit, past the CR LF
           "mồ mã,\r|bãn",      // a CR alone ends a line
           "mồ\n\n|mã",         // an empty line, of each line end
           "mồ\r\n\r\n|mã", "mồ\r\r|mã",
           "mồ. |mã.\r",              // the last CR may be half a CR LF
           "mồ mã\nbãn đồ",           // a phrase goes on across a line end after a letter
           "mồ mã. bãn đồ, |ngả ba",  // the last of several
           "\nmồ",                    // the line may have begun before the buffer
           "mồ mả\xE1\xBA\xA1 ba",    // a letter's last byte ends no phrase
           "mồ. |\t mã",              // a blank after that blank is in no token
       }) {
    const Marked c = Unmark(marked);
    EXPECT_EQ(AfterLastPhraseEnd(c.text, 100), c.cut) << c.text;
  }
  const Marked far = Unmark("mồ. |mã bãn đồ");
  EXPECT_EQ(AfterLastPhraseEnd(far.text, far.text.size() - far.cut), 0);
  EXPECT_EQ(AfterLastPhraseEnd(far.text, far.text.size() - far.cut + 1), far.cut);
}

TEST(ChunkCut, FindsTheLastLineEnd) {
  for (const std::string_view marked :
       {"mồ mã\n|bãn đồ", "mồ\n\r\n|mã", "mồ\r|mã\r",  // the last CR may be half a CR LF
        "mồ\nmã\r|ba", "mồ mã"}) {
    const Marked c = Unmark(marked);
    EXPECT_EQ(AfterLastLineEnd(c.text), c.cut) << c.text;
  }
}

TEST(ChunkCut, FindsTheLastBlank) {
  for (const std::string_view marked : {"mồ\t|mã", "mồ\t |mã", "mồ \t|mã", "mồ\nmã", ""}) {
    const Marked c = Unmark(marked);
    EXPECT_EQ(AfterLastBlank(c.text), c.cut) << c.text;
  }
}

}  // namespace
}  // namespace vantole
