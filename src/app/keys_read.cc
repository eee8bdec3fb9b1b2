#include "app/keys_read.h"

#include "console/console.h"

namespace vantole {

// ReadKeyCode waits in the operating system, so there is no polling loop in front of it.
Key ReadKey() {
  const Code code = ReadKeyCode();
  if (code == 0) return Extended(ReadKeyCode());
  return Plain(code);
}

void WaitForKey() {
  ReadKey();
}

}  // namespace vantole
