#include "app/keys_read.h"

#include "console/console.h"

namespace vantole {

// ReadKeyCode waits in the operating system, so there is no polling loop in front of it.
KeyRead ReadKeyKind() {
  constexpr Code kEsc = 27;
  const Code code = ReadKeyCode();
  if (code == 0) return {ReadKeyCode(), KeyKind::kExtended};
  return {code, code == kEsc ? KeyKind::kEscape : KeyKind::kPlain};
}

void WaitForKey() {
  ReadKeyKind();
}

}  // namespace vantole
