// The keys behind the escape sequences that terminals send: CSI and SS3 forms, the ~ forms of
// VT220, rxvt and the Linux console, with their modifiers, as PC scan codes.
#pragma once

#include <optional>
#include <string_view>

#include "console/keys.h"

namespace vantole {

enum class Introducer {
  kCsi,            // Esc [
  kSs3,            // Esc O
  kLinuxFunction,  // Esc [ [, the Linux console's F1 to F5
};

struct EscapeSequence {
  Introducer introducer;
  std::string_view parameters;  // the bytes between the introducer and the final byte
  char final_byte;
};

// The key a sequence stands for; nullopt for sequences that are no key of the PC keyboard.
std::optional<Key> KeyOfSequence(const EscapeSequence& sequence);

// Alt with a letter or digit, as the terminal sends it (Esc, then the character).
std::optional<Key> AltKeyOf(char character);

}  // namespace vantole
