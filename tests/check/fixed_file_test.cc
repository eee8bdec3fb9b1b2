// Tests for replacing a file with its fixed text.
#include "check/fixed_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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

TEST(ReplaceFile, RefusesWhatIsNotARegularFile) {
  const TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
  EXPECT_EQ(ReplaceFile(dir.path(), "", "x"), "not a regular file");
  EXPECT_EQ(ReplaceFile(dir.File("fifo"), "", "x"), "not a regular file");
  EXPECT_THAT(ReplaceFile(dir.File("gone.txt"), "", "x"),
              ::testing::HasSubstr("cannot find the file"));
  EXPECT_EQ(dir.EntryCount(), 1u);
}

// As an editor does, and for root too, whom the system would let write it.
TEST(ReplaceFile, RefusesAFileThatItsModeMakesReadOnly) {
  const TempDir dir;
  const std::string path = dir.Write("a.txt", "mồ mã\n");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(ReplaceFile(path, "mồ mã\n", "mồ mả\n"), "read-only");
  EXPECT_EQ(dir.Read("a.txt"), "mồ mã\n");
  EXPECT_EQ(dir.EntryCount(), 1u);
}

struct stat StatusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0);
  return status;
}

constexpr uid_t kNobody = 65534;

// Root may give the new file any owner: the original's are kept.
TEST(ReplaceFile, KeepsTheOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
  const TempDir dir;
  const std::string path = dir.Write("a.txt", "mồ mã\n");
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  EXPECT_EQ(ReplaceFile(path, "mồ mã\n", "mồ mả\n"), "");
  EXPECT_EQ(dir.Read("a.txt"), "mồ mả\n");
  EXPECT_EQ(StatusOf(path).st_uid, kNobody);
  EXPECT_EQ(StatusOf(path).st_gid, kNobody);
}

// A user who owns a file of a group they are not in cannot give the new file that group: the
// file is left as it is rather than regrouped.
TEST(ReplaceFileDeathTest, RefusesAFileWhoseGroupCannotBeKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of a group its user is not in";
  const TempDir dir;
  const std::string path = dir.Write("a.txt", "mồ mã\n");
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  ASSERT_EQ(::chown(path.c_str(), kNobody, 0), 0);
  EXPECT_EXIT(
      {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
          std::_Exit(3);
        }
        const std::string error = ReplaceFile(path, "mồ mã\n", "mồ mả\n");
        std::_Exit(error.starts_with("cannot keep its owner and group") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(dir.Read("a.txt"), "mồ mã\n");
  EXPECT_EQ(StatusOf(path).st_gid, 0u);
  EXPECT_EQ(dir.EntryCount(), 1u);
}

}  // namespace
}  // namespace vantole
