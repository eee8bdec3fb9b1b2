// Byte offsets of a UTF-8 text as offsets in UTF-16 code units, as JavaScript strings count.
#pragma once

#include <cstddef>
#include <string_view>

#include "check/document/source_point.h"

namespace vantole {

// Asked mostly in increasing order, as findings come: each answer counts on from the last.
class Utf16Offsets {
 public:
  explicit Utf16Offsets(std::string_view text) : text_(text) {}

  // The UTF-16 offset of the character that starts at byte `offset` (at most the text's size).
  std::size_t At(ByteOffset offset);

 private:
  std::string_view text_;
  std::size_t byte_ = 0;
  std::size_t units_ = 0;
};

}  // namespace vantole
