// Reading whole keys: a character, or an extended key with its scan code.
#pragma once

#include "console/keys.h"

namespace vantole {

// Waits for one key; an extended key is taken whole, scan code included.
Key ReadKey();
void WaitForKey();

}  // namespace vantole
