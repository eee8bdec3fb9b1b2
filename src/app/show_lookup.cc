#include "app/show_lookup.h"

#include "app/start_up.h"
#include "console/adapter.h"
#include "console/console.h"
#include "console/machine.h"
#include "console/quiet_host.h"
#include "console/window_text.h"
#include "dict/lookup.h"
#include "text/display_literal.h"
#include "text/tone_swap.h"

namespace vantole {

void ShowLookup(Dictionary& dictionary, TextView word) {
  Text twin;
  if (!SwapTone(word, twin)) {
    Beep(400);
    MoveCursor(1, 4);
    WriteText(" **** Chữ không có dấu hỏi/ngã! ****"_dc);
    WriteLine();
    return;
  }
  MoveCursor(1, 3);
  for (const TextView form : {word, TextView(twin)}) {
    WriteLine();
    if (!ListWord(dictionary, form)) {
      WriteText(" ***** Không có chữ \""_dc);
      WriteText(form);
      WriteText("\" *****");
      WriteLine();
    }
  }
}

std::vector<std::string> LookupLines(Dictionary& dictionary, TextView word) {
  QuietHost host;
  Machine machine(host);
  MachineSession session(machine);
  SetTextMode(3);
  SetQueryWindow();
  ShowLookup(dictionary, word);
  return WindowLines(machine.screen);
}

}  // namespace vantole
