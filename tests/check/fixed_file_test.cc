// Tests for replacing a file with its fixed text.
#include "check/fixed_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantole {
namespace {

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "fixed-file-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Read(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }
  std::size_t Entries() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }

  std::filesystem::path dir_;
};

TEST_F(ReplaceFileTest, LeavesAFileThatChangedSinceItWasReadAsItIs) {
  std::ofstream(dir_ / "a.txt") << "mồ mã, edited since\n";
  EXPECT_THAT(ReplaceFile((dir_ / "a.txt").string(), "mồ mã\n", "mồ mả\n"),
              ::testing::HasSubstr("changed while being fixed"));
  EXPECT_EQ(Read(dir_ / "a.txt"), "mồ mã, edited since\n");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(ReplaceFileTest, ReplacesTheTargetOfASymbolicLinkAndKeepsTheLink) {
  std::ofstream(dir_ / "a.txt") << "mồ mã\n";
  std::filesystem::create_symlink("a.txt", dir_ / "link.txt");
  EXPECT_EQ(ReplaceFile((dir_ / "link.txt").string(), "mồ mã\n", "mồ mả\n"), "");
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "link.txt"));
  EXPECT_EQ(Read(dir_ / "a.txt"), "mồ mả\n");
  EXPECT_EQ(Entries(), 2u);
}

TEST_F(ReplaceFileTest, RefusesWhatIsNotARegularFile) {
  EXPECT_EQ(ReplaceFile(dir_.string(), "", "x"), "not a regular file");
  EXPECT_THAT(ReplaceFile((dir_ / "gone.txt").string(), "", "x"),
              ::testing::HasSubstr("cannot find the file"));
  EXPECT_EQ(Entries(), 0u);
}

}  // namespace
}  // namespace vantole
