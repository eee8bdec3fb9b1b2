// Files of the real disk: read-only opening, and refusal of what is not a regular file.
#include "console/posix_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "support/temp_dir.h"

namespace vantole {
namespace {

class PosixFile : public testing::Test {
 protected:
  std::string Write(const char* name, const std::string& bytes) {
    return directory_.Write(name, bytes);
  }

  TempDir directory_;
};

TEST_F(PosixFile, ReadsAReadOnlyFileToItsEnd) {
  const std::string path = Write("data", "abc");
  // Without write permission, an open that also asked for writing would be refused to an ordinary
  // user.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const std::unique_ptr<DosFile> file = OpenFileForReading(path);
  ASSERT_NE(file, nullptr);
  std::array<std::uint8_t, 8> buffer{};
  // The three outcomes differ: a count for bytes read, 0 at the end of the file, and no value once
  // the file is closed.
  EXPECT_EQ(file->Read(buffer), 3u);
  EXPECT_EQ(buffer[2], 'c');
  EXPECT_EQ(file->Read(buffer), 0u);
  EXPECT_TRUE(file->Close());
  EXPECT_FALSE(file->Close()) << "a closed file has nothing to close";
  EXPECT_EQ(file->Read(buffer), std::nullopt);
}

// A plain read-only open of a fifo blocks until a writer comes, so a mistake here can hang the
// test. /dev/null can be opened and read, so its refusal must rest on the kind of file.
TEST_F(PosixFile, RefusesWhatIsNoRegularFile) {
  const std::string fifo = directory_.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(OpenFileForReading(fifo), nullptr) << "and does not wait for a writer";
  EXPECT_EQ(OpenFileForReading(directory_.path()), nullptr);
  EXPECT_EQ(OpenFileForReading(directory_.File("missing")), nullptr);
  EXPECT_EQ(OpenFileForReading("/dev/null"), nullptr);
}

}  // namespace
}  // namespace vantole
