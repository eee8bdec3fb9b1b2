// vantole-common-syllables: the marked syllables a word list uses most, one a line in UTF-8, for
// the comparison script to look up with the same words as the benchmarks.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/common_syllables.h"
#include "text/unicode.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vantole-common-syllables WORD_LIST COUNT\n";
    return 2;
  }
  std::ifstream word_list(argv[1]);
  if (!word_list) {
    std::cerr << "vantole-common-syllables: cannot read " << argv[1] << "\n";
    return 1;
  }
  const auto count = std::strtoul(argv[2], nullptr, 10);
  for (const vantole::Text& syllable : vantole::CommonMarkedSyllables(word_list, count)) {
    std::cout << vantole::ToUtf8(syllable) << "\n";
  }
  return std::cout ? 0 : 1;
}
