// The hardware operations of the program itself: the adapter tests, the cursor shape, and the
// beep.
#pragma once

namespace vantole {

bool HasVga();
bool HasEga();
void SetCursorShape();
// The program sounds one beep, at this pitch: before a refusal and for a word without a mark.
inline constexpr int kBeepHertz = 400;
void Beep(int hertz);

}  // namespace vantole
