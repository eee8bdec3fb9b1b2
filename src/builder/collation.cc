#include "builder/collation.h"

#include <array>
#include <string_view>

#include "text/letter_table.h"

namespace vantole {

namespace {

// The groups of the letter table in row order: a base letter, then its rows. A group of five
// rows holds the five toned forms of an ASCII vowel; a group of six starts with the base itself.
struct LetterGroup {
  char32_t base;
  int rows;
};
constexpr std::array<LetterGroup, 13> kGroups{{{U'đ', 1},
                                               {U'a', 5},
                                               {U'â', 6},
                                               {U'ă', 6},
                                               {U'e', 5},
                                               {U'ê', 6},
                                               {U'i', 5},
                                               {U'o', 5},
                                               {U'ô', 6},
                                               {U'ơ', 6},
                                               {U'u', 5},
                                               {U'ư', 6},
                                               {U'y', 5}}};

constexpr std::u32string_view kAlphabet = U"aăâbcdđeêfghijklmnoôơpqrstuưvwxyz";

struct Letter {
  char32_t base;
  int tone;  // 0 none, then sắc, huyền, hỏi, ngã, nặng
};

Letter LetterOf(Code code) {
  std::size_t row = 0;
  for (const LetterGroup& group : kGroups) {
    for (int i = 0; i < group.rows; ++i, ++row) {
      if (kLetterTable[row].lower == code) return {group.base, group.rows == 5 ? i + 1 : i};
    }
  }
  return {char32_t{code}, 0};
}

}  // namespace

std::string CollationKey(const std::vector<Text>& syllables) {
  std::string letters;
  std::string tones;
  for (const Text& syllable : syllables) {
    for (const char c : syllable) {
      const Letter letter = LetterOf(static_cast<Code>(c));
      const std::size_t rank = kAlphabet.find(letter.base);
      // Ranks from 2 up: 0 ends a syllable and 1 ends the letters, both before any letter.
      letters += static_cast<char>(rank == std::u32string_view::npos ? 0x7F : rank + 2);
      tones += static_cast<char>('0' + letter.tone);
    }
    letters += '\0';  // a shorter syllable first: "ma" before "mai"
    tones += '\0';
  }
  return letters + '\x01' + tones;
}

}  // namespace vantole
