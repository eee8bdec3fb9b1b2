/*
 * Puts the message on the screen and passes it on in UTF-8 as the closing report.
 */
#include "console/refusal.h"

#include "console/console.h"
#include "console/program_end.h"
#include "text/unicode.h"

namespace vantole {

void RefuseToStart(TextView message) {
  constexpr int kRefusedExitCode = 1;
  WriteText(message);
  WriteLine();
  EndProgram(kRefusedExitCode, ToUtf8(message));
}

}  // namespace vantole
