#include "check/nfc.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace vantole {

namespace {

struct FreeBuffer {
  void operator()(utf8proc_uint8_t* buffer) const { std::free(buffer); }
};

}  // namespace

std::string_view ComposeLine(std::string_view line, std::string& storage) {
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
