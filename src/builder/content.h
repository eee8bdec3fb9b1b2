// What the dictionary holds under each marked syllable, chosen from the words and definitions of
// the sources, still as text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "builder/sources.h"
#include "builder/syllables.h"

namespace vantole {

struct HeadContent {
  std::vector<Syllables> phrases;  // the syllables before the head, in phrases that end in it
  std::vector<Syllables> glosses;  // short definitions of the head
  Syllables first;                 // second syllables of compounds that begin with the head
  Syllables last;                  // first syllables of compounds that end in it
};

using Content = std::map<Text, HeadContent>;

// Every one-syllable word with a hỏi or ngã is a head, with nothing else if need be. Every
// two-syllable word with a hỏi or ngã syllable is stored once: under its first syllable
// when that one is marked, else under its second; a second syllable with more such compounds
// than one list holds keeps the first of them, and the others go under their first syllables,
// where the reverse search finds them. Words of three or more syllables that end in a marked
// syllable are phrases of it; short definitions of a marked syllable are its glosses. Lists are
// in alphabetical order, glosses in the order of their definitions.
Content SelectContent(const std::vector<std::string>& words,
                      const std::vector<DefinedWord>& definitions);

}  // namespace vantole
