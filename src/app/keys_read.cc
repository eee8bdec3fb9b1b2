#include "app/keys_read.h"

#include "console/console.h"
#include "text/control_codes.h"

namespace vantole {

// ReadKeyCode waits in the operating system, so there is no polling loop in front of it.
KeyRead ReadKeyKind() {
  const Code code = ReadKeyCode();
  if (code == 0) return {ReadKeyCode(), KeyKind::kExtended};
  return {code, code == kEscape ? KeyKind::kEscape : KeyKind::kPlain};
}

void WaitForKey() {
  ReadKeyKind();
}

}  // namespace vantole
