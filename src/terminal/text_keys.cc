#include "terminal/text_keys.h"

#include <utf8proc.h>

#include <string>
#include <utility>

#include "text/letter_table.h"
#include "text/nfc.h"
#include "text/utf8.h"

namespace vantole {

namespace {

void AppendKey(std::vector<Key>& keys, char32_t character) {
  const std::optional<Code> code = DisplayCodeOf(character);
  // A mark that composed with nothing gets here too, as a character of its own.
  keys.push_back(code ? Plain(*code) : kForeignCharacterKey);
}

// The combining marks and the keys that type them, as the README's table of keys has them.
constexpr std::pair<char32_t, char> kMarkKeys[] = {
    {0x0301, '\''}, {0x0300, '`'}, {0x0309, '?'}, {0x0303, '~'},
    {0x0323, '.'},  {0x0302, '^'}, {0x0306, '('}, {0x031B, '+'},
};

}  // namespace

std::vector<Key> KeysOfText(std::u32string_view text) {
  std::string utf8;
  for (const char32_t character : text) AppendUtf8(utf8, character);
  const std::optional<std::string> composed = ToNfc(utf8);
  std::vector<Key> keys;
  if (!composed) {
    // Characters that are no Unicode at all: still keys, none of them the program's.
    for (const char32_t character : text) AppendKey(keys, character);
    return keys;
  }
  for (std::size_t i = 0; i < composed->size();) {
    const Utf8Step step = DecodeUtf8(*composed, i);
    AppendKey(keys, step.character);
    // The step is in bytes: 3 for U+1EA3, 1 for ASCII.
    i += step.length;
  }
  return keys;
}

bool IsCombiningMark(char32_t character) {
  if (character > 0x10FFFF) return false;
  // Plain letters have class 0; U+0301, the acute accent, has 230.
  return utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->combining_class != 0;
}

std::optional<Code> MarkKeyOf(char32_t mark) {
  for (const auto& [combining, key] : kMarkKeys) {
    if (combining == mark) return static_cast<Code>(key);
  }
  return std::nullopt;
}

}  // namespace vantole
