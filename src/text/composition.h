// Mark composition: a letter and the key typed after it, turned into one marked letter.
#pragma once

#include "text/text.h"

namespace vantole {

// The 72 pairs, each its letter then its key.
const Text& CompositionKeys();
// For each pair its result, then a blank.
const Text& CompositionResults();

// When `letter` and `key` compose, sets `key` to the composed letter and returns true; otherwise
// leaves `key` as typed. The search runs over the whole key string, so a match that spans two
// pairs is found first for "ae", "eo" and "ou", and composes nothing.
bool ComposeMark(Code letter, Code& key);

}  // namespace vantole
