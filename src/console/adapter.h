// The hardware operations of the program itself: the adapter tests, the cursor shape, and the
// beep.
#pragma once

namespace vantole {

bool HasVga();
bool HasEga();
void SetCursorShape();
void Beep(int hertz);

}  // namespace vantole
