// The reviewed corrections to the sources' words: drop, add or replace a word, each with why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "builder/sources.h"

namespace vantole {

enum class CorrectionKind { kDrop, kAdd, kReplace };

struct Correction {
  CorrectionKind kind;
  std::string word;         // UTF-8, as the sources write it
  std::string replacement;  // kReplace only
  std::string reason;
  std::size_t line;  // 1-based, for messages
};

// "drop WORD: reason", "add WORD: reason", "replace WORD -> WORD: reason", one a line; blank
// lines and lines that start with '#' are passed over. SourceError, naming `name` and the line,
// for any other line or a change without its reason.
std::vector<Correction> ParseCorrections(std::string_view text, const std::string& name);
std::vector<Correction> ReadCorrections(const std::string& path);

// Whether the change finds something to change in the words and the defined words.
bool ChangesSomething(const Correction& correction, const std::vector<std::string>& words,
                      const std::vector<DefinedWord>& definitions);

// Applies the changes, in order, to the word lists' words and the definitions' headwords.
void ApplyCorrections(const std::vector<Correction>& corrections, std::vector<std::string>& words,
                      std::vector<DefinedWord>& definitions);

}  // namespace vantole
