#include "text/letters.h"

#include <array>
#include <bitset>

#include "text/letter_table.h"

namespace vantole {

namespace {

struct LetterTables {
  Text upper;
  Text lower;
  // By code, for the typing of every key and every word of vantole-lookup.
  std::array<Code, 256> folded;
  std::bitset<256> is_lower;
};

LetterTables BuildLetterTables() {
  LetterTables tables;
  for (char c = 'A'; c <= 'Z'; ++c) tables.upper += c;
  for (char c = 'a'; c <= 'z'; ++c) tables.lower += c;
  for (const LetterRow& row : kLetterTable) {
    tables.upper += static_cast<char>(row.upper);
    tables.lower += static_cast<char>(row.lower);
  }
  std::bitset<256> folded_yet;
  for (int code = 0; code < 256; ++code) tables.folded[code] = static_cast<Code>(code);
  for (std::size_t p = 0; p < tables.upper.size(); ++p) {
    const Code upper = CodeAt(tables.upper, p);
    if (folded_yet[upper]) continue;  // the first place of a code rules, as a search finds it
    folded_yet.set(upper);
    tables.folded[upper] = CodeAt(tables.lower, p);
  }
  for (const char lower : tables.lower) tables.is_lower.set(static_cast<Code>(lower));
  return tables;
}

const LetterTables& Tables() {
  static const LetterTables tables = BuildLetterTables();
  return tables;
}

}  // namespace

const Text& UpperLetters() {
  return Tables().upper;
}
const Text& LowerLetters() {
  return Tables().lower;
}

Code FoldCase(Code key) {
  return Tables().folded[key];
}

bool IsLowerLetter(Code code) {
  return Tables().is_lower[code];
}

}  // namespace vantole
