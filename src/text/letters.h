// UpperLetters and LowerLetters: the 93 letters of each case, position for position; and the
// case folding of a typed key.
#pragma once

#include "text/text.h"

namespace vantole {

// "A" to "Z", then the upper-case code of each row of the letter table.
const Text& UpperLetters();
// "a" to "z", then the lower-case code of each row: also the letters that may be typed.
const Text& LowerLetters();

// The lower-case letter of an upper-case letter; every other code unchanged.
Code FoldCase(Code key);

bool IsLowerLetter(Code code);

}  // namespace vantole
