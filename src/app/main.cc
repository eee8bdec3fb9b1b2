#include "app/program.h"
#include "terminal/run_on_terminal.h"

int main() {
  return vantole::RunOnTerminal(vantole::ProgramEntry);
}
