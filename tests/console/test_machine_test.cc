// The test machine's disk and the screen it reads back.
#include "support/test_machine.h"

#include <gtest/gtest.h>

#include <array>

#include "console/console.h"
#include "text/display_literal.h"

namespace vantole {
namespace {

TEST(TestMachine, ShowsTheScreenAsUtf8Rows) {
  TestMachine test;
  test.Run([] {
    WriteText("Tìm chữ: "_dc);
    MoveCursor(80, 3);
    WriteChar(1);
  });
  // ScreenText drops the blanks at the end of a row, so the prompt loses its last space and row 2
  // is a bare newline. Row 3 keeps its 79 blanks because a character follows them in column 80.
  EXPECT_EQ(test.ScreenText(), "Tìm chữ:\n\n" + std::string(79, ' ') + "\uFFFD\n");
  // The untrimmed row is padded by characters, not UTF-8 bytes: 9 for the prompt and 71 spaces
  // make 80.
  EXPECT_EQ(test.UntrimmedRows()[0], "Tìm chữ: " + std::string(71, ' '));
  EXPECT_EQ(test.Rows().size(), 25u);
}

TEST(TestMachine, KnowsWhichFilesWereAskedForAndClosed) {
  TestMachine test;
  test.AddFile("here", "x");
  test.Run([&] {
    EXPECT_EQ(test.OpenFile("missing"), nullptr);
    EXPECT_TRUE(test.OpenFile("here")->Close());
  });
  EXPECT_EQ(test.OpenedFiles(), (std::vector<std::string>{"missing", "here"}));
  EXPECT_EQ(test.ClosedFiles(), (std::vector<std::string>{"here"}));
}

TEST(TestMachine, DeliversTheBytesBeforeAReadError) {
  TestMachine test;
  test.AddFile("f", "abcdef", {.read_error_at = 4});
  const std::unique_ptr<DosFile> file = test.OpenFile("f");
  std::array<std::uint8_t, 6> buffer{};
  // The error sits after byte 4, so the six-byte request first comes back short.
  EXPECT_EQ(file->Read(buffer), 4u);
  EXPECT_EQ(file->Read(buffer), std::nullopt);
}

}  // namespace
}  // namespace vantole
