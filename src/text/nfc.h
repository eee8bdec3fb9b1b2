// Canonical composition (NFC) of UTF-8 text, so that a letter typed or stored as a base letter and
// combining marks becomes the one precomposed letter of the character set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantole {

// nullopt when `utf8` is not valid UTF-8.
std::optional<std::string> ToNfc(std::string_view utf8);

}  // namespace vantole
