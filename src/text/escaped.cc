/*
 * Text is walked one decoded character at a time, so a multi-byte character is copied whole, while
 * a malformed byte is escaped alone and decoding starts again at the next byte.
 */
#include "text/escaped.h"

#include "text/utf8.h"

namespace vantole {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendHexByte(std::string& out, unsigned char byte) {
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

std::string EscapedControls(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Step step = DecodeUtf8(text, i);
    const char32_t c = step.character;
    // U+0080 to U+009F are control characters too, though they take two bytes: U+0085 comes out as
    // \xc2\x85, one escape for each byte.
    if (c == kInvalidUtf8 || c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
      const char* named = c == '\n' ? "\\n" : c == '\t' ? "\\t" : c == '\r' ? "\\r" : nullptr;
      if (named) {
        out += named;
      } else {
        for (std::size_t k = i; k < i + step.length; ++k) {
          out += "\\x";
          AppendHexByte(out, static_cast<unsigned char>(text[k]));
        }
      }
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out.append(text.substr(i, step.length));
    }
    i += step.length;
  }
  return out;
}

std::string HexBytes(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) AppendHexByte(out, static_cast<unsigned char>(c));
  return out;
}

}  // namespace vantole
