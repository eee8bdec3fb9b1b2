// A million random keys, F10 never among them, with lookups, pages and scrolling in between; the
// program is still at its prompt afterwards and F10 then ends it with exit code 0.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "app/program.h"
#include "console/keys.h"
#include "support/fixture_file.h"
#include "support/test_machine.h"

namespace vantole {
namespace {

constexpr int kKeyCount = 1'000'000;

// Mostly what a writer types, so that words grow, take marks and are looked up; now and then any
// key at all. Never F10, and never the code 0 that only a Ctrl-Break leaves.
std::vector<Key> RandomKeys(std::mt19937& random) {
  const std::string typed = "abcdeghiklmnopqrstuvxyADGHLMNOTU'`?~.^(+-";
  const std::vector<Key> special = {Plain(8),
                                    Plain(8),
                                    Plain(13),
                                    Plain(27),
                                    Extended(scan::kF1),
                                    Extended(scan::kF2),
                                    Extended(scan::kUp),
                                    Extended(scan::kDown),
                                    Extended(scan::kPgUp),
                                    Extended(scan::kPgDn)};
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> any_code(1, 255);
  std::vector<Key> keys;
  keys.reserve(kKeyCount);
  while (keys.size() < kKeyCount) {
    const int roll = percent(random);
    if (roll < 70) {
      keys.push_back(Plain(static_cast<Code>(typed[random() % typed.size()])));
    } else if (roll < 90) {
      keys.push_back(special[random() % special.size()]);
    } else if (roll < 95) {
      keys.push_back(Plain(static_cast<Code>(any_code(random))));
    } else {
      const Code scan_code = static_cast<Code>(any_code(random));
      if (scan_code != scan::kF10) keys.push_back(Extended(scan_code));
    }
  }
  return keys;
}

TEST(Soak, AMillionRandomKeysThenF10EndsWithExitCode0) {
  std::mt19937 random(20240601);
  TestMachine machine;
  machine.AddFile("vantole.dat", FixtureBytes(WorkedExampleFile()));
  machine.Type(RandomKeys(random));
  machine.Type("<Esc><Esc><F10>");  // leaves a page or a result list first, if one is open
  const RunResult result = machine.Run(ProgramEntry);
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.report, "");
  EXPECT_EQ(machine.KeysLeft(), 0u);
  // Words without a mark beep when looked up: lookups did happen along the way.
  EXPECT_GT(machine.Tones().size(), 1000u);
}

}  // namespace
}  // namespace vantole
