#include "utf16_offsets.h"

#include "check/document/source_lines.h"

namespace vantole {

std::size_t Utf16Offsets::At(ByteOffset offset) {
  if (offset.value < byte_) byte_ = units_ = 0;
  for (; byte_ < offset.value; ++byte_) {
    const char c = text_[byte_];
    // Continuation bytes add nothing: a character counts at its lead byte.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) units_ += Utf16Units(c);
  }
  return units_;
}

}  // namespace vantole
