// Tests of the project file: its settings, and the search for it above a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "check/project_file.h"
#include "support/temp_dir.h"

namespace vantole {
namespace {

using ::testing::HasSubstr;

TEST(ProjectFile, ReadsTonePlacementAndWordsAmongCommentsAndBlanks) {
  std::string error;
  const std::optional<ProjectSettings> settings = ParseProjectSettings(
      "\xEF\xBB\xBF# a comment\r\n; another\n\n  words =  Mã Thủy \ntone-placement=old\n"
      "tone-placement = new\nwords = bãn\n",
      error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->tone_placement, TonePlacement::kNew);
  EXPECT_EQ(settings->words, ParseOwnWords("mã thủy bãn"));
}

TEST(ProjectFile, NamesTheLineOfWhatItCannotTake) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"words = a\ntone-placement\n", "line 2: not a setting: name = value"},
      {"tone-placement = both\n", "line 1: tone-placement takes old or new, not both"},
      {"\n\nword = mã\n", "line 3: no setting word"},
      {"words = \xFF\n", "not UTF-8 text"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseProjectSettings(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST(ProjectFile, IsTheNearestOneInTheFilesFolderOrAbove) {
  const TempDir temp;
  const std::filesystem::path root = temp.path();
  std::filesystem::create_directories(root / "a/b/c");
  temp.Write("a/.vantole", "tone-placement = old\n");
  temp.Write("a/b/.vantole", "tone-placement = new\n");
  const ProjectFile nearest = FindProjectFile(temp.File("a/b/c/x.txt"));
  EXPECT_EQ(nearest.path, temp.File("a/b/.vantole"));
  EXPECT_EQ(nearest.settings.tone_placement, TonePlacement::kNew);
  EXPECT_EQ(FindProjectFile(temp.File("a/b/c/../../y.txt")).path, temp.File("a/.vantole"));

  std::filesystem::remove(root / "a/b/.vantole");
  std::filesystem::create_directory(root / "a/b/.vantole");
  const ProjectFile unusable = FindProjectFile(temp.File("a/b/c/x.txt"));
  EXPECT_THAT(unusable.error, HasSubstr("a/b/.vantole: is a directory"));
  temp.Write("a/b/c/.vantole", "colour = red\n");
  EXPECT_EQ(FindProjectFile(temp.File("a/b/c/x.txt")).error,
            temp.File("a/b/c/.vantole") + ": line 1: no setting colour");
}

}  // namespace
}  // namespace vantole
