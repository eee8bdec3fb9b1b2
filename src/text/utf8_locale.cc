/*
 * Learns the environment's character set by switching LC_CTYPE to it for a moment and back; the
 * switch affects the whole process, so no other thread should depend on the locale meanwhile.
 */
#include "text/utf8_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstdio>

namespace vantole {

std::optional<std::string> NonUtf8Charset() {
  // Copied, since the next setlocale call may overwrite the string it returned.
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  std::optional<std::string> charset;
  if (const char* chosen = std::setlocale(LC_CTYPE, "")) {
    const std::string_view name = chosen;
    const std::string_view set = nl_langinfo(CODESET);
    if (set != "UTF-8" && name != "C" && name != "POSIX") charset = std::string(set);
  }
  std::setlocale(LC_CTYPE, saved.c_str());
  return charset;
}

void NoteNonUtf8Locale(std::string_view program) {
  if (const std::optional<std::string> charset = NonUtf8Charset()) {
    std::fprintf(stderr, "%.*s: reads and writes UTF-8, not the locale's %s\n",
                 static_cast<int>(program.size()), program.data(), charset->c_str());
  }
}

}  // namespace vantole
