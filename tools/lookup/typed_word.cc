/*
 * Replays UTF-8 text as keystrokes, after NFC composition and with case folded: each key marks the
 * last letter, is appended as a letter or is dropped.
 */
#include "lookup/typed_word.h"

#include "app/query_loop.h"
#include "data/syllables.h"
#include "text/composition.h"
#include "text/letters.h"
#include "text/unicode.h"

namespace vantole {

std::optional<Text> TypedWord(std::string_view utf8) {
  const std::optional<std::string> composed = ToNfc(utf8);
  if (!composed) return std::nullopt;
  const std::optional<Text> keys = FromUtf8(*composed);
  if (!keys) return std::nullopt;
  Text word;
  for (const char typed : *keys) {
    Code key = FoldCase(static_cast<Code>(typed));
    if (word.size() >= kWordCapacity) break;
    // ComposeMark leaves the merged letter in key: ma? ends as two letters, mả.
    if (!word.empty() && ComposeMark(CodeAt(word, word.size() - 1), key)) {
      word.back() = static_cast<char>(key);
    } else if (IsLowerLetter(key)) {
      word += static_cast<char>(key);
    }
  }
  return word;
}

}  // namespace vantole
