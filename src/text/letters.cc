#include "text/letters.h"

#include "text/letter_table.h"

namespace vantole {

namespace {

struct LetterTables {
  Text upper;
  Text lower;
};

LetterTables BuildLetterTables() {
  LetterTables tables;
  for (char c = 'A'; c <= 'Z'; ++c) tables.upper += c;
  for (char c = 'a'; c <= 'z'; ++c) tables.lower += c;
  for (const LetterRow& row : kLetterTable) {
    tables.upper += static_cast<char>(row.upper);
    tables.lower += static_cast<char>(row.lower);
  }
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
  const std::size_t p = UpperLetters().find(static_cast<char>(key));
  return p == Text::npos ? key : CodeAt(LowerLetters(), p);
}

bool IsLowerLetter(Code code) {
  return LowerLetters().find(static_cast<char>(code)) != Text::npos;
}

}  // namespace vantole
