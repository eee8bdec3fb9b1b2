#include "app/result_scroll.h"

#include <algorithm>
#include <vector>

#include "app/keys_read.h"
#include "console/keys.h"
#include "console/machine.h"

namespace vantole {

namespace {

// How far a key moves the view up (positive) or down, in rows; 0 for a key that ends the wait.
int ScrollStep(Key key, int page) {
  if (!key.extended) return 0;
  switch (key.code) {
    case scan::kUp:
      return 1;
    case scan::kDown:
      return -1;
    case scan::kPgUp:
      return page;
    case scan::kPgDn:
      return -page;
    default:
      return 0;
  }
}

// Shows rows of `transcript` in the window, its last row `rows_up` rows above the transcript's end.
void ShowTranscript(Screen& screen, const std::vector<ScreenRow>& transcript, int rows_up) {
  const Window& window = screen.window();
  const int height = window.bottom - window.top + 1;
  const int first = static_cast<int>(transcript.size()) - height - rows_up;
  for (int row = 0; row < height; ++row) {
    for (int column = window.left; column <= window.right; ++column) {
      screen.Set(column, window.top + row, transcript[first + row][column - 1]);
    }
  }
}

}  // namespace

void StartResultScroll() {
  RunningMachine().screen.ForgetScrolledRows();
}

void WaitForKeyScrollingResults() {
  Screen& screen = RunningMachine().screen;
  const Window& window = screen.window();
  const std::vector<ScreenRow> transcript = screen.WindowTranscript();
  const int hidden = static_cast<int>(screen.ScrolledRows().size());
  const int page = window.bottom - window.top;
  int rows_up = 0;
  for (;;) {
    // With nothing out of sight there is nothing to scroll: every key ends the wait.
    const int step = ScrollStep(ReadKey(), page);
    if (step == 0 || hidden == 0) break;
    const int moved = std::clamp(rows_up + step, 0, hidden);
    if (moved == rows_up) continue;
    rows_up = moved;
    ShowTranscript(screen, transcript, rows_up);
  }
  if (rows_up != 0) ShowTranscript(screen, transcript, 0);
}

}  // namespace vantole
