// Runs a program of the virtual PC on the terminal the process was started in.
#pragma once

namespace vantole {

// Sets the terminal up, runs `program` on a VGA machine until it ends the program, gives the
// terminal back as it was, then prints the program's report (if any) as one line on stderr.
// Returns the exit code.
int RunOnTerminal(void (*program)());

}  // namespace vantole
