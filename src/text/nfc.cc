#include "text/nfc.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "text/utf8.h"

namespace vantole {

namespace {

struct FreeDeleter {
  void operator()(utf8proc_uint8_t* bytes) const { std::free(bytes); }
};

// Characters below the combining marks and the precomposed Latin letters are each their own
// NFC, and with no combining mark after them nothing composes: most words need no pass of the
// library.
bool IsOwnNfc(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Step step = DecodeUtf8(utf8, i);
    const char32_t c = step.character;
    if (c == kInvalidUtf8 || !(c < 0x300 || (c >= 0x1E00 && c < 0x1F00))) return false;
    i += step.length;
  }
  return true;
}

// `utf8` mapped by the library with `options`; nullopt when it is not valid UTF-8.
std::optional<std::string> Mapped(std::string_view utf8, utf8proc_option_t options) {
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                   static_cast<utf8proc_ssize_t>(utf8.size()), &mapped,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | options));
  const std::unique_ptr<utf8proc_uint8_t, FreeDeleter> owner(mapped);
  if (length == UTF8PROC_ERROR_NOMEM) throw std::bad_alloc();
  if (length < 0) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
}

}  // namespace

std::optional<std::string> ToNfc(std::string_view utf8) {
  if (IsOwnNfc(utf8)) return std::string(utf8);
  return Mapped(utf8, UTF8PROC_COMPOSE);
}

std::optional<std::string> ToNfd(std::string_view utf8) {
  return Mapped(utf8, UTF8PROC_DECOMPOSE);
}

}  // namespace vantole
