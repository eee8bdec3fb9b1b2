// Whether a program left its terminal as it found it: off the alternate screen, with the very
// modes it had before the program started.
#pragma once

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "terminal/tmux_terminal.h"

namespace vantole {

testing::AssertionResult TerminalRestored(TmuxTerminal& terminal, const TempDir& directory);

}  // namespace vantole
