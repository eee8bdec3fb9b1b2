// Whether a program left its terminal as it found it: off the alternate screen, with the very
// modes it had before the program started.
#pragma once

#include <gtest/gtest.h>

#include "e2e_directory.h"
#include "tmux_terminal.h"

namespace vantole {

testing::AssertionResult TerminalRestored(TmuxTerminal& terminal, const E2eDirectory& directory);

}  // namespace vantole
