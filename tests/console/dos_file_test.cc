// Exact and tolerant reads and the close, with the run-time errors they end in.
#include "console/dos_file.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "support/test_machine.h"

namespace vantole {
namespace {

struct FileCase {
  const char* name;
  FileFaults faults;
  // Called inside the run with the freshly opened file, so an error it meets is caught as the
  // run's result.
  std::function<void(DosFile&)> use;
  int exit_code;  // 0: no error
};

class FileReads : public testing::TestWithParam<FileCase> {};

// An exit code of 0 stands for a run that did not end early, so the report is compared only for
// the cases that expect an error.
TEST_P(FileReads, EndWithTheirRunTimeError) {
  TestMachine test;
  test.AddFile("f", "0123456789", GetParam().faults);
  const RunResult result = test.Run([&] { GetParam().use(*test.OpenFile("f")); });
  EXPECT_EQ(result.ended, GetParam().exit_code != 0);
  EXPECT_EQ(result.exit_code, GetParam().exit_code);
  if (result.ended) {
    EXPECT_EQ(result.report, "Run-time error " + std::to_string(GetParam().exit_code));
  }
}

// The count may be at most 16, the size of the buffer. A tolerant read is expected to give the
// smaller of the count and 10, the length of the test file: 16 asked gives 10. When a read error
// is set, the run ends inside the read and the comparison is not reached.
void ReadSome(DosFile& file, std::size_t count, bool exact) {
  std::array<std::uint8_t, 16> buffer{};
  const std::span<std::uint8_t> into = std::span(buffer).first(count);
  if (exact) {
    ReadExact(file, into);
  } else {
    EXPECT_EQ(ReadTolerant(file, into), std::min<std::size_t>(count, 10));
  }
}

// Asking for 11 of the 10 bytes is one too many and ends in error 100. The 8 bytes of
// ExactReadError would fit, so only the fault at 4 can end that run.
INSTANTIATE_TEST_SUITE_P(
    Files, FileReads,
    testing::Values(
        FileCase{"ExactInFull", {}, [](DosFile& f) { ReadSome(f, 10, true); }, 0},
        FileCase{"ExactCutShort", {}, [](DosFile& f) { ReadSome(f, 11, true); }, 100},
        FileCase{
            "ExactReadError", {.read_error_at = 4}, [](DosFile& f) { ReadSome(f, 8, true); }, 100},
        FileCase{"TolerantCutShort", {}, [](DosFile& f) { ReadSome(f, 16, false); }, 0},
        FileCase{"TolerantReadError",
                 {.read_error_at = 0},
                 [](DosFile& f) { ReadSome(f, 4, false); },
                 100},
        FileCase{"Close", {}, [](DosFile& f) { CloseFile(f); }, 0},
        FileCase{"CloseError", {std::nullopt, true}, [](DosFile& f) { CloseFile(f); }, 103}),
    [](const testing::TestParamInfo<FileCase>& param_info) { return param_info.param.name; });

// A file that hands out one byte a call, as a pipe or a slow disk may.
class Trickle final : public DosFile {
 public:
  // The bytes count down 5, 4, 3, 2, 1, so their values show the order of arrival; 0 means the
  // end.
  std::optional<std::size_t> Read(std::span<std::uint8_t> into) override {
    if (left_ == 0 || into.empty()) return 0;
    into[0] = static_cast<std::uint8_t>(left_--);
    return 1;
  }
  bool Close() override { return true; }

 private:
  int left_ = 5;
};

// The buffer has room for 8, so the read must go on after each short piece and stop at the 0.
TEST(ReadTolerant, GathersAReadDeliveredInPieces) {
  Trickle file;
  std::array<std::uint8_t, 8> buffer{};
  EXPECT_EQ(ReadTolerant(file, buffer), 5u);
  EXPECT_EQ(buffer[0], 5);
  EXPECT_EQ(buffer[4], 1);
}

}  // namespace
}  // namespace vantole
