// Where the programs look for the data file, and which one they take.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dict/data_location.h"
#include "support/temp_dir.h"

namespace vantole {
namespace {

// Checks the search order in two ways: as a list of paths made from a DataSearchPlaces alone, and
// as a choice among real files. The fixture points its places into a temporary folder and Put
// creates files there, so a test decides which candidates exist. ChooseDataFile should return the
// first existing one, unless the option or vantole_data names a path, which goes ahead of the
// search.
TEST(DataFileCandidates, FollowTheXdgFoldersThenTheProgramsThenTheConfiguredOne) {
  const struct {
    DataSearchPlaces places;
    std::vector<std::string> candidates;
  } cases[] = {
      {{{}, {}, {}, "/home/u", "/home/u/opt/share/vantole", "/opt/v/share/vantole"},
       {"./vantole.dat", "/home/u/.local/share/vantole/vantole.dat",
        "/usr/local/share/vantole/vantole.dat", "/usr/share/vantole/vantole.dat",
        "/home/u/opt/share/vantole/vantole.dat", "/opt/v/share/vantole/vantole.dat"}},
      // Set ones replace the defaults; empty ones count as unset; relative and repeated folders
      // are left out, and so is a program that was not found.
      {{{}, "/x/data/", "/a:rel/dir::/b/:/a", "/home/u", "", "/b/vantole"},
       {"./vantole.dat", "/x/data/vantole/vantole.dat", "/a/vantole/vantole.dat",
        "/b/vantole/vantole.dat"}},
      {{{}, "", "", "", "/usr/share/vantole", "/usr/share/vantole"},
       {"./vantole.dat", "/usr/local/share/vantole/vantole.dat", "/usr/share/vantole/vantole.dat"}},
  };
  // The last case yields /usr/share/vantole three times, once through the defaults, and it is
  // listed once, at its first position.
  for (const auto& c : cases) EXPECT_EQ(DataFileCandidates(c.places), c.candidates);
}

class ChooseDataFileTest : public ::testing::Test {
 protected:
  std::string Put(const std::string& folder) {
    std::filesystem::create_directories(dir_.File(folder));
    return dir_.Write(folder + "/vantole.dat", "data");
  }

  TempDir dir_;
  // Must stay below dir_: members are initialised in the order declared, and these paths come from
  // dir_.
  DataSearchPlaces places_{{}, dir_.File("home"),   dir_.File("one") + ":" + dir_.File("two"),
                           {}, dir_.File("beside"), dir_.File("installed")};
};

TEST_F(ChooseDataFileTest, TakesTheFirstThatExists) {
  const DataFileChoice none = ChooseDataFile(std::nullopt, places_);
  // Holds only while the working folder has no vantole.dat, since ./vantole.dat is the first
  // candidate.
  EXPECT_EQ(none.path, "");
  EXPECT_EQ(none.looked, DataFileCandidates(places_));
  // The files appear from the last place to the first, so each new one must win over those already
  // there.
  const std::string installed = Put("installed");
  EXPECT_EQ(ChooseDataFile(std::nullopt, places_).path, installed);
  const std::string beside = Put("beside");
  EXPECT_EQ(ChooseDataFile(std::nullopt, places_).path, beside);
  const std::string two = Put("two/vantole");
  EXPECT_EQ(ChooseDataFile(std::nullopt, places_).path, two);
  const std::string home = Put("home/vantole");
  EXPECT_EQ(ChooseDataFile(std::nullopt, places_).path, home);
}

TEST_F(ChooseDataFileTest, TakesANamedFileAsItIsEvenWhenMissing) {
  // With this candidate in place, getting the missing name back shows that the search was not
  // used.
  Put("home/vantole");
  EXPECT_EQ(ChooseDataFile("missing.dat", places_).path, "missing.dat");
  places_.vantole_data = "from-env.dat";
  EXPECT_EQ(ChooseDataFile(std::nullopt, places_).path, "from-env.dat");
  EXPECT_EQ(ChooseDataFile("named.dat", places_).path, "named.dat") << "the option comes first";
  places_.vantole_data = "";
  EXPECT_EQ(ChooseDataFile(std::nullopt, places_).path, dir_.File("home/vantole/vantole.dat"));
}

}  // namespace
}  // namespace vantole
