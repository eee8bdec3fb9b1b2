// The surroundings of the machine that vantole-lookup runs the lookup on: no keys, no sound, and
// the screen read back afterwards instead of shown.
#pragma once

#include "console/host.h"

namespace vantole {

class QuietHost final : public Host {
 public:
  // The lookup never waits for a key; were it to, the wait ends at once as a Ctrl-Break would.
  Key WaitForKey(const Screen&) override { return kBreakKey; }
  std::optional<Key> PollKey() override { return std::nullopt; }
  void DropPendingKeys() override {}
  bool TakeBreak() override { return false; }
  void Ring() override {}
  void SoundOn(int) override {}
  void SoundOff() override {}
  void Pause(int) override {}
  std::unique_ptr<DosFile> OpenFile(std::string_view) override { return nullptr; }
};

}  // namespace vantole
