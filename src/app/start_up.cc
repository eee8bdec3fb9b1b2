#include "app/start_up.h"

#include "app/data_file.h"
#include "app/settings.h"
#include "console/adapter.h"
#include "console/console.h"
#include "console/machine.h"
#include "console/program_end.h"
#include "console/refusal.h"
#include "dict/load.h"
#include "text/display_literal.h"

namespace vantole {

namespace {

constexpr int kBlack = 0;
constexpr int kCyan = 3;

[[noreturn]] void Refuse(TextView message) {
  Beep(400);
  RefuseToStart(message);
}

}  // namespace

TextView TitleLine() {
  static const Text line = Text(" ") + Text(PublisherName()) + Text(" - Bảng VANTOLE v1.1"_dc) +
                           Text(7, ' ') + Text("F1-Giúp đỡ"_dc) + "  F2-" +
                           Text(PublisherShortName()) + "  " + Text("F10-Ra"_dc) + " ";
  return line;
}

void StartUp(Dictionary& dictionary) {
  SetTextMode(3);
  if (!HasVga() && !HasEga()) Refuse("Program cannot run without EGA/VGA cards"_dc);
  SetBreakChecking(true);
  // Read-only: a data file that the user may read but not write serves as well.
  const std::unique_ptr<DosFile> file = RunningMachine().host.OpenFile(DataFile());
  if (!file) Refuse("Cannot find data file \"vantole.dat\""_dc);
  InstallFont(*file);
  LoadDictionary(*file, dictionary);
  ClearWindow();
  SetBackColor(kCyan);
  SetTextColor(kBlack);
  MoveCursor(1, 1);
  WriteText(TitleLine());
  WriteLine();
  SetWindow(1, 2, 80, 25);
  SetBackColor(kBlack);
  SetTextColor(kCyan);
}

void ShutDown() {
  SetTextMode(3);
  EndProgram(0);
}

}  // namespace vantole
