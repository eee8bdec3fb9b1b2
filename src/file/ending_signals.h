// The signals whose default action ends a program: the faults of its own code, and the rest,
// which come from outside.
#pragma once

#include <csignal>

namespace vantole {

inline bool IsCrashSignal(int number) {
  switch (number) {
    case SIGSEGV:
    case SIGBUS:
    case SIGFPE:
    case SIGILL:
    case SIGABRT:
    case SIGTRAP:
    case SIGSYS:
      return true;
    default:
      return false;
  }
}

// Every other signal whose default ends the program, SIGINT aside, real-time ones included.
inline bool IsEndSignal(int number) {
  switch (number) {
    case SIGHUP:
    case SIGQUIT:
    case SIGUSR1:
    case SIGUSR2:
    case SIGPIPE:
    case SIGALRM:
    case SIGTERM:
    case SIGSTKFLT:
    case SIGXCPU:
    case SIGXFSZ:
    case SIGVTALRM:
    case SIGPROF:
    case SIGIO:
    case SIGPWR:
      return true;
    default:
      return number >= SIGRTMIN && number <= SIGRTMAX;
  }
}

}  // namespace vantole
