// Refusing to start: a one-line message on the screen, shown again once the terminal is restored.
#pragma once

#include "text/text.h"

namespace vantole {

// Writes `message` and a line end, then ends the program with exit code 1: a program that could
// not start does not report success. The caller sounds the beep or the bell that goes before it.
[[noreturn]] void RefuseToStart(TextView message);

}  // namespace vantole
