// Character references of HTML, as Markdown and HTML write them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantole {

// What the reference at the start of `text` stands for, in UTF-8, and its length, read as HTML5
// reads a reference in text: a name of HTML5's list, the longest that `text` starts with (the
// old names such as "atilde" also without their ';'), or "#" and decimal digits or "x" and
// hexadecimal ones (';' optional). A numeric reference outside Unicode, to a surrogate or to
// U+0000 stands for U+FFFD, and one of 0x80 to 0x9F for the character that Windows-1252 has
// there. nullopt when `text` starts with no reference.
struct DecodedEntity {
  std::string text;
  std::size_t length;
};
std::optional<DecodedEntity> DecodeEntity(std::string_view text);

}  // namespace vantole
