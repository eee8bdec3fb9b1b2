#include "dict/word_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace vantole {
namespace {

// Every byte of a word counts, at every size that the hash reads in a different way: a word and
// the same word with one byte changed hash apart, and so do words that one is the start of.
TEST(WordHash, EveryByteOfTheWordCounts) {
  const WordHash hash;
  for (std::size_t size = 0; size <= 20; ++size) {
    const std::string word(size, 'a');
    EXPECT_NE(hash(word), hash(word + 'a')) << size;
    for (std::size_t at = 0; at < size; ++at) {
      std::string changed = word;
      changed[at] = '\xE1';
      EXPECT_NE(hash(word), hash(changed)) << size << " " << at;
    }
  }
  EXPECT_EQ(hash(std::string("nghĩa")), hash(std::string_view("nghĩa")));
}

}  // namespace
}  // namespace vantole
