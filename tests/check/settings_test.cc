// Tests of a check's settings drawn from the client's, the command line's and the project's.
#include <gtest/gtest.h>

#include "check/settings.h"

namespace vantole {
namespace {

// An optional without an initializer holds no value, which here means a source that sets no
// placement.
constexpr std::optional<TonePlacement> kNone;
constexpr std::optional<TonePlacement> kOld = TonePlacement::kOld;
constexpr std::optional<TonePlacement> kNew = TonePlacement::kNew;

// The client comes before the command line, and that before the project: in the fourth case the
// client's new wins over two olds. Words have no such order and are all joined, and mã given by
// two sources, as in the last case, counts once.
TEST(EffectiveSettings, TakesTheFirstTonePlacementAndJoinsEveryonesWords) {
  const struct {
    Settings client, command_line, project;
    std::optional<TonePlacement> tone_placement;
    std::string words;
  } cases[] = {
      {{{}, kNone}, {{}, kNone}, {{}, kNone}, kNone, ""},
      {{{}, kNone}, {{}, kNone}, {ParseOwnWords("mã"), kNew}, kNew, "mã"},
      {{{}, kNone}, {ParseOwnWords("bãn"), kOld}, {ParseOwnWords("mã"), kNew}, kOld, "bãn mã"},
      {{ParseOwnWords("thủy"), kNew}, {{}, kOld}, {ParseOwnWords("mã"), kOld}, kNew, "thủy mã"},
      {{{}, kOld}, {ParseOwnWords("bãn"), kNone}, {{}, kNew}, kOld, "bãn"},
      {{ParseOwnWords("mã"), kNone}, {ParseOwnWords("bãn mã"), kNew}, {{}, kNone}, kNew, "bãn mã"},
  };
  for (const auto& c : cases) {
    const EffectiveSettings settings(
        {.client = &c.client, .command_line = &c.command_line, .project = &c.project});
    EXPECT_EQ(settings.tone_placement(), c.tone_placement) << c.words;
    EXPECT_EQ(settings.own_words(), ParseOwnWords(c.words)) << c.words;
  }
}

TEST(EffectiveSettings, LeavesOutTheSourcesThatAreNotThere) {
  const Settings command_line{ParseOwnWords("mã"), kNone};
  const Settings project{{}, kNew};
  const EffectiveSettings settings({.command_line = &command_line, .project = &project});
  EXPECT_EQ(settings.tone_placement(), kNew);
  // Only the command line has words here, so the result refers to its list itself. That source
  // must therefore outlive the settings drawn from it.
  EXPECT_EQ(&settings.own_words(), &command_line.words) << "one list is not copied";
  // With no source at all there is still a list to ask for, an empty one.
  EXPECT_TRUE(EffectiveSettings({}).own_words().empty());
}

}  // namespace
}  // namespace vantole
