/*
 * Decides what one key does to the word: a full word refuses it, then composition is tried, then
 * appending.
 */
#include "app/word_entry.h"

#include "text/composition.h"
#include "text/letters.h"

namespace vantole {

WordEdit EnterKey(Text& word, Code key) {
  // At 15 letters even a mark that would keep the length is refused.
  if (word.size() >= kWordCapacity) return WordEdit::kIgnored;
  // Composition goes before the letter test; otherwise the second d of "dd" would be appended
  // instead of giving đ.
  if (!word.empty() && ComposeMark(CodeAt(word, word.size() - 1), key)) {
    word.back() = static_cast<char>(key);
    return WordEdit::kComposed;
  }
  if (!IsLowerLetter(key)) return WordEdit::kIgnored;
  word += static_cast<char>(key);
  return WordEdit::kAppended;
}

}  // namespace vantole
