// What a machine's surroundings give it: the keys, the bell and speaker, the disk, and the place
// where the screen is shown. The terminal and the test machine are the two hosts.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "console/dos_file.h"
#include "console/keys.h"
#include "console/screen.h"

namespace vantole {

class Host {
 public:
  virtual ~Host() = default;

  // Shows `screen`, then waits (in the operating system, never spinning) until a key comes. A
  // Ctrl-Break ends the wait too, giving kBreakKey.
  virtual Key WaitForKey(const Screen& screen) = 0;
  // A key if one has come already (kBreakKey for a Ctrl-Break); does not wait.
  virtual std::optional<Key> PollKey() = 0;
  // Drops every key that has come and not been read.
  virtual void DropPendingKeys() = 0;
  // True once after each Ctrl-Break.
  virtual bool TakeBreak() = 0;

  virtual void Ring() = 0;  // code 7
  virtual void SoundOn(int hertz) = 0;
  virtual void SoundOff() = 0;
  virtual void Pause(int milliseconds) = 0;

  // Opens a file of the current directory for reading; nullptr when it cannot be opened.
  virtual std::unique_ptr<DosFile> OpenFile(std::string_view name) = 0;
};

}  // namespace vantole
