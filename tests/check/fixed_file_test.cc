// Tests for replacing a file with its fixed text.
#include "check/fixed_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace vantole {
namespace {

// The second argument is the text as it was read, the third the text to write. The file no longer
// holds the former, so a message comes back; the entry count shows that no temporary file stays
// behind.
TEST(ReplaceFile, LeavesAFileThatChangedSinceItWasReadAsItIs) {
  const TempDir dir;
  const std::string path = dir.Write("a.txt", "mồ mã, edited since\n");
  EXPECT_THAT(ReplaceFile(path, "mồ mã\n", "mồ mả\n"),
              ::testing::HasSubstr("changed while being fixed"));
  EXPECT_EQ(dir.Read("a.txt"), "mồ mã, edited since\n");
  EXPECT_EQ(dir.EntryCount(), 1u);
}

// An empty string means success. The link's target is relative and resolves against the link's own
// directory, and the two entries at the end are the file and its link.
TEST(ReplaceFile, ReplacesTheTargetOfASymbolicLinkAndKeepsTheLink) {
  const TempDir dir;
  dir.Write("a.txt", "mồ mã\n");
  std::filesystem::create_symlink("a.txt", dir.File("link.txt"));
  EXPECT_EQ(ReplaceFile(dir.File("link.txt"), "mồ mã\n", "mồ mả\n"), "");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.txt")));
  EXPECT_EQ(dir.Read("a.txt"), "mồ mả\n");
  EXPECT_EQ(dir.EntryCount(), 2u);
}

// A directory and a missing file give different messages, and the missing file is not created.
TEST(ReplaceFile, RefusesWhatIsNotARegularFile) {
  const TempDir dir;
  EXPECT_EQ(ReplaceFile(dir.path(), "", "x"), "not a regular file");
  EXPECT_THAT(ReplaceFile(dir.File("gone.txt"), "", "x"),
              ::testing::HasSubstr("cannot find the file"));
  EXPECT_EQ(dir.EntryCount(), 0u);
}

}  // namespace
}  // namespace vantole
