// The exchange of the hỏi and ngã marks, by which a word gets its twin.
#pragma once

#include "text/text.h"

namespace vantole {

// Positions 0 to 11: the vowels with hỏi; 12 to 23 the same vowels with ngã.
TextView ToneSwapTable();

// `word` with every hỏi vowel turned ngã and every ngã vowel hỏi.
Text SwapTone(TextView word);

// Whether the code is one of the 24 lower-case vowels that carry either mark.
bool HasHoiOrNga(Code code);
// Whether the word carries hỏi or ngã: holds one of those vowels, and so has a twin.
bool CarriesHoiOrNga(TextView word);

}  // namespace vantole
