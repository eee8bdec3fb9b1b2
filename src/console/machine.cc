/*
 * Keeps one pointer to the running machine. Sessions nest: each restores the machine it displaced,
 * so they must end in reverse order of their start.
 */
#include "console/machine.h"

#include <cstdio>
#include <cstdlib>

namespace vantole {

namespace {

Machine* running_machine = nullptr;

}  // namespace

Machine& RunningMachine() {
  if (running_machine == nullptr) {
    std::fputs("vantole: a console service was used with no machine running\n", stderr);
    std::abort();
  }
  return *running_machine;
}

MachineSession::MachineSession(Machine& machine) : previous_(running_machine) {
  running_machine = &machine;
}

MachineSession::~MachineSession() {
  running_machine = previous_;
}

}  // namespace vantole
