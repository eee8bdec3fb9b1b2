// UTF-8 decoding and encoding of single characters, usable at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantole {

struct Utf8Step {
  char32_t character;  // kInvalidUtf8 when the bytes are no well-formed character
  std::size_t length;  // bytes taken, at least 1
};

inline constexpr char32_t kInvalidUtf8 = 0xFFFFFFFF;

// Decodes the character that starts at bytes[index]; rejects overlong forms and surrogates.
constexpr Utf8Step DecodeUtf8(std::string_view bytes, std::size_t index) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(index);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t character = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, character = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, character = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, character = lead & 0x07, least = 0x10000;
  } else {
    return {kInvalidUtf8, 1};
  }
  if (index + length > bytes.size()) return {kInvalidUtf8, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(index + i) & 0xC0) != 0x80) return {kInvalidUtf8, 1};
    character = (character << 6) | (byte(index + i) & 0x3F);
  }
  if (character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
    return {kInvalidUtf8, 1};
  }
  return {character, length};
}

// A character's UTF-8 bytes, the first `size` of `bytes`; aligned so that a table of them is read
// a word at a time.
struct alignas(8) Utf8Bytes {
  std::array<char, 4> bytes{};
  std::uint8_t size = 0;
};

constexpr Utf8Bytes EncodeUtf8(char32_t c) {
  const auto byte = [](char32_t value) { return static_cast<char>(value); };
  if (c < 0x80) return {{byte(c)}, 1};
  if (c < 0x800) return {{byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F))}, 2};
  if (c < 0x10000) {
    return {{byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F))}, 3};
  }
  return {{byte(0xF0 | c >> 18), byte(0x80 | (c >> 12 & 0x3F)), byte(0x80 | (c >> 6 & 0x3F)),
           byte(0x80 | (c & 0x3F))},
          4};
}

inline void AppendUtf8(std::string& out, char32_t character) {
  const Utf8Bytes encoded = EncodeUtf8(character);
  out.append(encoded.bytes.data(), encoded.size);
}

}  // namespace vantole
