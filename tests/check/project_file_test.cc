// Tests of the project file: its settings, and the search for it above a file, kept for a run
// or for a server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "check/project_file.h"
#include "check/project_file_cache.h"
#include "support/temp_dir.h"

namespace vantole {
namespace {

using ::testing::HasSubstr;

// The text opens with a byte order mark and mixes both comment signs, both line ends and uneven
// blanks. The two settings repeat differently: a later tone-placement replaces the earlier, so old
// gives way to new, while each words line adds to the list, giving mã, thủy and bãn.
TEST(ProjectFile, ReadsTonePlacementAndWordsAmongCommentsAndBlanks) {
  std::string error;
  const std::optional<Settings> settings = ParseProjectSettings(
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
    // A fresh string for each case keeps one case's message from passing for the next one's.
    std::string error;
    EXPECT_FALSE(ParseProjectSettings(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

// Each way of keeping project files finds the same one as a search of its own would.
template <class ProjectFiles>
void ExpectsTheNearestOneInTheFilesFolderOrAbove() {
  const TempDir temp;
  const std::filesystem::path root = temp.path();
  std::filesystem::create_directories(root / "a/b/c");
  std::filesystem::create_directories(root / "d/e");
  temp.Write("a/.vantole", "tone-placement = old\n");
  temp.Write("a/b/.vantole", "tone-placement = new\n");
  // A folder that bears the project file's name still ends the search: it is reported as the
  // nearest one, with an error, rather than passed over.
  std::filesystem::create_directory(root / "d/.vantole");
  temp.Write("a/b/c/.vantole", "colour = red\n");
  // One object answers all the cases in turn, so what it keeps from one folder must not leak into
  // another: a/b is asked about again after a has given a different file.
  ProjectFiles files;
  const struct {
    std::string file;
    std::string project;
    std::optional<TonePlacement> tone_placement;
    std::string why;  // the project file cannot be used
  } cases[] = {
      {"a/b/x.txt", "a/b/.vantole", TonePlacement::kNew, ""},
      {"a/b/c/../../y.txt", "a/.vantole", TonePlacement::kOld, ""},
      {"a/b/z.txt", "a/b/.vantole", TonePlacement::kNew, ""},
      {"d/e/x.txt", "d/.vantole", std::nullopt, "is a directory, not a regular file"},
      {"a/b/c/x.txt", "a/b/c/.vantole", std::nullopt, "line 1: no setting colour"},
  };
  // The path a/b/c/../../y.txt lies in folder a, so its project file is a/.vantole. A search that
  // only cut names off the end of the path would meet a/b/c/.vantole first.
  for (const auto& c : cases) {
    const ProjectFile& found = files.For(temp.File(c.file));
    EXPECT_EQ(found.path, temp.File(c.project)) << c.file;
    EXPECT_EQ(found.settings.tone_placement, c.tone_placement) << c.file;
    // The message starts with the project file's path, and is empty when the file can be used.
    EXPECT_EQ(found.error, c.why.empty() ? "" : temp.File(c.project) + ": " + c.why) << c.file;
  }
  // This holds only on a machine with no project file in the root folder itself.
  EXPECT_EQ(files.For("/x.txt").path, "") << "none up to the root";
}

TEST(ProjectFile, IsTheNearestOneInTheFilesFolderOrAbove) {
  ExpectsTheNearestOneInTheFilesFolderOrAbove<RunProjectFiles>();
  ExpectsTheNearestOneInTheFilesFolderOrAbove<LiveProjectFiles>();
}

TEST(ProjectFile, IsReadOnceForARunOverFiles) {
  const TempDir temp;
  std::filesystem::create_directories(std::filesystem::path(temp.path()) / "a/b");
  temp.Write("a/.vantole", "tone-placement = old\n");
  RunProjectFiles files;
  // Equal addresses, not just equal settings, show that both folders share one kept result. The
  // first reference must stay good through the second call.
  EXPECT_EQ(&files.For(temp.File("a/x.txt")), &files.For(temp.File("a/b/x.txt")));
  temp.Write("a/.vantole", "tone-placement = new\n");
  temp.Write("a/b/.vantole", "tone-placement = new\n");
  // The folder a/b was asked about before the writes, so its answer stands for another file in it:
  // neither the changed file above nor the new, nearer one is seen.
  EXPECT_EQ(files.For(temp.File("a/b/y.txt")).settings.tone_placement, TonePlacement::kOld);
}

TEST(ProjectFile, IsSeenAsItIsNowByAServer) {
  namespace fs = std::filesystem;
  const TempDir temp;
  fs::create_directories(fs::path(temp.path()) / "a/b");
  const std::string file = temp.File("a/b/x.txt");
  LiveProjectFiles files;
  // Asking before any project file exists makes the object meet an empty result first, which must
  // not be kept once a file is made.
  EXPECT_EQ(files.For(file).path, "");
  temp.Write("a/.vantole", "tone-placement = old\n");
  EXPECT_EQ(files.For(file).settings.tone_placement, TonePlacement::kOld) << "made";
  // Changed at once, in the same size: its times may not tell.
  temp.Write("a/.vantole", "tone-placement = new\n");
  EXPECT_EQ(files.For(file).settings.tone_placement, TonePlacement::kNew) << "changed";
  // Changed long after it was read, when its times tell.
  fs::last_write_time(temp.File("a/.vantole"),
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  // This call meets the file with a time an hour old. The write that follows moves that time to
  // the present while the size stays the same, as old and new are both three letters.
  EXPECT_EQ(files.For(file).settings.tone_placement, TonePlacement::kNew);
  temp.Write("a/.vantole", "tone-placement = old\n");
  EXPECT_EQ(files.For(file).settings.tone_placement, TonePlacement::kOld) << "changed later";
  temp.Write("a/b/.vantole", "tone-placement = new\n");
  // The file found so far is still there and unchanged, so checking that one alone would miss the
  // nearer file.
  EXPECT_EQ(files.For(file).path, temp.File("a/b/.vantole")) << "a nearer one made";
  fs::remove(temp.File("a/b/.vantole"));
  EXPECT_EQ(files.For(file).path, temp.File("a/.vantole")) << "the nearer one removed";
}

}  // namespace
}  // namespace vantole
