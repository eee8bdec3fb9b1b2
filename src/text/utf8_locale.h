// The programs read and write UTF-8 whatever the locale says; a user whose locale names another
// character set is told so once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantole {

// The character set of the locale that the environment chooses, when it is not UTF-8; nullopt
// for UTF-8, and for the C and POSIX locales, which choose none. Leaves the program's locale as
// it found it.
std::optional<std::string> NonUtf8Charset();

// Says on standard error, as `program`, that it reads and writes UTF-8, when the locale's
// character set is another: called once, at the start of a main.
void NoteNonUtf8Locale(std::string_view program);

}  // namespace vantole
