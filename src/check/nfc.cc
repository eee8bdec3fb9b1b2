#include "check/nfc.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "check/utf8_validation.h"
#include "text/utf8.h"

namespace vantole {

namespace {

bool IsPlainlyComposedCharacter(char32_t c) {
  return c < 0x300 || (c >= 0x1EA0 && c <= 0x1EF9) || (c >= 0x2010 && c <= 0x205E);
}

struct FreeBuffer {
  void operator()(utf8proc_uint8_t* buffer) const { std::free(buffer); }
};

}  // namespace

bool IsPlainlyComposed(std::string_view line) {
  for (std::size_t i = EndOfAscii(line, 0); i < line.size(); i = EndOfAscii(line, i)) {
    const Utf8Step step = DecodeUtf8(line, i);
    if (!IsPlainlyComposedCharacter(step.character)) return false;
    i += step.length;
  }
  return true;
}

std::string_view NormalizeLine(std::string_view line, std::string& storage) {
  if (IsPlainlyComposed(line)) return line;
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(line.data()),
                   static_cast<utf8proc_ssize_t>(line.size()), &mapped,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  const std::unique_ptr<utf8proc_uint8_t, FreeBuffer> owner(mapped);
  // The line was checked as UTF-8 before, so a failure here can only be memory.
  if (length < 0) throw std::bad_alloc();
  storage.assign(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
  return storage;
}

}  // namespace vantole
