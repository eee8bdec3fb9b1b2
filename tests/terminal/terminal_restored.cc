/*
 * Checks tmux's own state first, then compares the two stty dumps that the shell of
 * RecordedCommand writes, so the command must have ended before the call.
 */
#include "terminal/terminal_restored.h"

namespace vantole {

testing::AssertionResult TerminalRestored(TmuxTerminal& terminal, const TempDir& directory) {
  if (terminal.Format("#{alternate_on}") != "0") {
    return testing::AssertionFailure() << "left on the alternate screen";
  }
  const std::string before = directory.Read("stty.before");
  // Two empty dumps would compare equal, so an empty first one fails here.
  if (before.empty()) return testing::AssertionFailure() << "the modes before were not kept";
  const std::string after = directory.Read("stty.after");
  if (after != before) {
    return testing::AssertionFailure() << "modes before:\n" << before << "after:\n" << after;
  }
  return testing::AssertionSuccess();
}

}  // namespace vantole
