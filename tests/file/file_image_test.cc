/*
 * Writes patterned files into a temporary directory and reads them back through ReadFileImage,
 * which must give the exact bytes up to its limit and otherwise no image.
 */
#include "file/file_image.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "support/temp_dir.h"

namespace vantole {
namespace {

// The values run 0, 131, 11 and repeat only after 251 bytes, which divides no page size, so a
// shifted or swapped page shows.
std::string Patterned(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 % 251);
  return bytes;
}

TEST(FileImage, HoldsEveryByteOfTheFile) {
  const TempDir dir;
  // Either side of a page and of a huge page.
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{4095}, (std::size_t{1} << 20) - 2, std::size_t{1} << 20,
        (std::size_t{2} << 20) - 1, (std::size_t{2} << 20) + 5}) {
    const std::string bytes = Patterned(size);
    // The limit equals the size: a file exactly at its limit is still read.
    FileImageRead read = ReadFileImage(dir.Write("file", bytes), size);
    ASSERT_TRUE(read.image) << size << ": " << read.error;
    EXPECT_EQ(read.image->Bytes(), bytes) << size;
  }
}

TEST(FileImage, RefusesAFileOverItsLimitAndTellsOneThatIsMissing) {
  const TempDir dir;
  // 3 MiB against a limit of 1.5 MiB.
  const FileImageRead large = ReadFileImage(dir.Write("file", Patterned(3 << 20)), 3 << 19);
  EXPECT_FALSE(large.image);
  EXPECT_FALSE(large.missing);
  const FileImageRead missing = ReadFileImage(dir.File("none"), 10);
  EXPECT_FALSE(missing.image);
  EXPECT_TRUE(missing.missing);
}

}  // namespace
}  // namespace vantole
