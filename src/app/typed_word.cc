/*
 * Enters text as if typed: NFC first joins letters with separate combining marks, then each code
 * passes through FoldCase and EnterKey, which drops what it cannot use.
 */
#include "app/typed_word.h"

#include "app/word_entry.h"
#include "text/letters.h"
#include "text/nfc.h"
#include "text/unicode.h"

namespace vantole {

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
