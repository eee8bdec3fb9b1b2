#include "terminal/text_keys.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "text/letter_table.h"
#include "text/utf8.h"

namespace vantole {

namespace {

struct FreeDeleter {
  void operator()(utf8proc_uint8_t* bytes) const { std::free(bytes); }
};

void AppendKey(std::vector<Key>& keys, char32_t character) {
  const std::optional<Code> code = DisplayCodeOf(character);
  keys.push_back(code ? Plain(*code) : kForeignCharacterKey);
}

}  // namespace

std::vector<Key> KeysOfText(std::u32string_view text) {
  std::string utf8;
  for (const char32_t character : text) AppendUtf8(utf8, character);
  const std::unique_ptr<utf8proc_uint8_t, FreeDeleter> composed(
      utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(utf8.c_str())));
  std::vector<Key> keys;
  if (composed == nullptr) {
    // Out of memory for the composition: the characters are still keys, uncomposed.
    for (const char32_t character : text) AppendKey(keys, character);
    return keys;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(composed.get()));
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf8Step step = DecodeUtf8(bytes, i);
    AppendKey(keys, step.character);
    i += step.length;
  }
  return keys;
}

bool IsCombiningMark(char32_t character) {
  if (character > 0x10FFFF) return false;
  return utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->combining_class != 0;
}

}  // namespace vantole
