/*
 * Looks each code up in the twin table; unmarked codes map to themselves.
 */
#include "text/tone_swap.h"

namespace vantole {

Text SwapTone(TextView word) {
  Text twin(word);
  for (char& c : twin) c = kToneSwapCodes.twin[static_cast<Code>(c)];
  return twin;
}

}  // namespace vantole
