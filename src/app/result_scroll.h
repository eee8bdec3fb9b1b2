// Long results are not lost: during the wait after a lookup, the lines that scrolled out of the
// window can be brought back.
#pragma once

namespace vantole {

// Marks the start of a lookup's output.
void StartResultScroll();
// Waits for a key; when rows have left the window, PgUp, PgDn, Up and Down move it through
// everything written since StartResultScroll and do not end the wait; the window shows the live
// rows again at the end.
void WaitForKeyScrollingResults();

}  // namespace vantole
