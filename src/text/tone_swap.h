// The exchange of the hỏi and ngã marks, by which a word gets its twin.
#pragma once

#include "text/text.h"

namespace vantole {

// Positions 0 to 11: the vowels with hỏi; 12 to 23 the same vowels with ngã.
TextView ToneSwapTable();

// Fills `twin` with `word`, every hỏi vowel turned ngã and every ngã vowel hỏi; true when the
// word held at least one of them.
bool SwapTone(TextView word, Text& twin);

// Whether the code is one of the 24 lower-case vowels that carry either mark.
bool HasHoiOrNga(Code code);

}  // namespace vantole
