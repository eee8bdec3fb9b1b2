// The adapter tests and the beep.
#include "console/adapter.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace vantole {
namespace {

struct DetectionCase {
  const char* name;
  AdapterKind kind;
  std::uint8_t display_code;  // answered by a VGA's display combination call
  bool vga, ega;
};

class Detection : public testing::TestWithParam<DetectionCase> {};

// The display code is set before the session starts; HasVga and HasEga take no argument and answer
// for the machine of the current session.
TEST_P(Detection, AnswersForTheAdapter) {
  TestMachine test(GetParam().kind);
  test.machine().adapter.display_code = GetParam().display_code;
  const MachineSession session(test.machine());
  EXPECT_EQ(HasVga(), GetParam().vga);
  EXPECT_EQ(HasEga(), GetParam().ega);
}

// Code 0x08 makes a kVga machine a VGA but leaves kEga and kNone as they are, so the code alone
// does not decide. Code 0x04 on kVga denies the VGA and still leaves an EGA.
INSTANTIATE_TEST_SUITE_P(
    Adapters, Detection,
    testing::Values(DetectionCase{"Vga", AdapterKind::kVga, 0x08, true, true},
                    DetectionCase{"VgaMonochrome", AdapterKind::kVga, 0x07, true, true},
                    DetectionCase{"VgaBiosWithAnEgaDisplay", AdapterKind::kVga, 0x04, false, true},
                    DetectionCase{"Ega", AdapterKind::kEga, 0x08, false, true},
                    DetectionCase{"None", AdapterKind::kNone, 0x08, false, false}),
    [](const testing::TestParamInfo<DetectionCase>& param_info) { return param_info.param.name; });

TEST(Beep, Sounds50Milliseconds) {
  TestMachine test;
  test.Run([] { Beep(400); });
  // The tone's length and the clock are both checked, so the beep must take its 50 milliseconds
  // before it returns.
  EXPECT_EQ(test.Tones(), (std::vector<Tone>{{400, 50}}));
  EXPECT_EQ(test.ClockMilliseconds(), 50);
}

}  // namespace
}  // namespace vantole
