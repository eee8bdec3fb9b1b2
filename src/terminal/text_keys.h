// Typed or pasted Unicode text as the keys of its DisplayCharset letters.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "console/keys.h"

namespace vantole {

// The key that no row of the program's dispatch takes: a character outside DisplayCharset.
inline constexpr Key kForeignCharacterKey = Plain(0x7F);

// Keys of `text` once composed (NFC), so that "a" with a combining hook gives the key of "ả".
std::vector<Key> KeysOfText(std::u32string_view text);

// True for a character that joins the one before it (a combining accent).
bool IsCombiningMark(char32_t character);

// The key that types the combining mark `mark` after a letter ('~' for U+0303, '^' for U+0302);
// nullopt for a mark that no key types.
std::optional<Code> MarkKeyOf(char32_t mark);

}  // namespace vantole
