// Character references of HTML, as Markdown and HTML write them.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vantole {

// The character that the reference `&...;` at the start of `text` stands for, and its length;
// nullopt when `text` starts with no reference this reader knows. Numeric references outside
// Unicode, to a surrogate or to U+0000 stand for U+FFFD, as in HTML.
struct DecodedEntity {
  char32_t character;
  std::size_t length;
};
std::optional<DecodedEntity> DecodeEntity(std::string_view text);

}  // namespace vantole
