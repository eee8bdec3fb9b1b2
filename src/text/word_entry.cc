/*
 * Builds a word from keys, composing or appending one code at a time, and runs whole strings
 * through that same step once they are NFC and case-folded.
 */
#include "text/word_entry.h"

#include "text/composition.h"
#include "text/letters.h"
#include "text/nfc.h"
#include "text/unicode.h"

namespace vantole {

WordEdit EnterKey(Text& word, Code key) {
  // At 15 codes even a mark that would only replace the last letter is refused.
  if (word.size() >= kWordCapacity) return WordEdit::kIgnored;
  if (!word.empty() && ComposeMark(CodeAt(word, word.size() - 1), key)) {
    word.back() = static_cast<char>(key);
    return WordEdit::kComposed;
  }
  if (!IsLowerLetter(key)) return WordEdit::kIgnored;
  word += static_cast<char>(key);
  return WordEdit::kAppended;
}

std::optional<Text> TypedWord(std::string_view utf8) {
  const std::optional<std::string> composed = ToNfc(utf8);
  if (!composed) return std::nullopt;
  const std::optional<Text> keys = FromUtf8(*composed);
  if (!keys) return std::nullopt;
  Text word;
  for (const char typed : *keys) EnterKey(word, FoldCase(static_cast<Code>(typed)));
  return word;
}

}  // namespace vantole
