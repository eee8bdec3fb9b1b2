// Tests of adding to the user's word list on disk.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "check/own_words_file.h"
#include "support/temp_dir.h"

namespace vantole {
namespace {

// The first half starts with neither folder nor list, the second with a list whose last line has
// no line end. The expected "bãn\nthủy\n" shows that adding ends that line first; otherwise the
// two words would run together as "bãnthủy".
TEST(OwnWordsFile, MakesTheListAndItsFolderThenAddsWhatItLacks) {
  const TempDir temp;
  const std::string list = temp.File("config/vantole/words");
  EXPECT_EQ(AddToOwnWordsFile(list, "Mã"), "");
  EXPECT_EQ(temp.Read("config/vantole/words"), "Mã\n");
  EXPECT_EQ(AddToOwnWordsFile(list, "mã"), "") << "held already, in another case";
  EXPECT_EQ(temp.Read("config/vantole/words"), "Mã\n");

  temp.Write("words", "bãn");
  ::chmod(temp.File("words").c_str(), 0600);
  EXPECT_EQ(AddToOwnWordsFile(temp.File("words"), "thủy"), "");
  EXPECT_EQ(temp.Read("words"), "bãn\nthủy\n");
  struct stat status {};
  ASSERT_EQ(::stat(temp.File("words").c_str(), &status), 0);
  // Mode 0600 is narrower than a new file usually gets, so a list replaced by a file with default
  // permissions would fail here.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(OwnWordsFile, ChangesTheListThatALinkNamesAndKeepsTheLink) {
  const TempDir temp;
  std::filesystem::create_directory(temp.File("dotfiles"));
  temp.Write("dotfiles/words", "bãn\n");
  std::filesystem::create_symlink(temp.File("dotfiles/words"), temp.File("words"));
  EXPECT_EQ(AddToOwnWordsFile(temp.File("words"), "mã"), "");
  // Renaming a new file over the link's own name would leave a regular file here and the linked
  // list unchanged.
  EXPECT_TRUE(std::filesystem::is_symlink(temp.File("words")));
  EXPECT_EQ(temp.Read("dotfiles/words"), "bãn\nmã\n");
}

TEST(OwnWordsFile, LeavesAListItCannotReadAsItIs) {
  const TempDir temp;
  temp.Write("words", "b\xFF\n");
  EXPECT_EQ(AddToOwnWordsFile(temp.File("words"), "mã"), "not UTF-8 text");
  EXPECT_EQ(temp.Read("words"), "b\xFF\n");
  std::filesystem::create_directory(temp.File("folder"));
  EXPECT_NE(AddToOwnWordsFile(temp.File("folder"), "mã"), "");
  // The two entries are the words file and the folder, so anything left behind by either failed
  // attempt would raise the count.
  EXPECT_EQ(temp.EntryCount(), 2u) << "no temporary file left";
}

}  // namespace
}  // namespace vantole
