/*
 * Text is walked one decoded character at a time, and each step copies or escapes that character's
 * own bytes, so ordinary letters pass unchanged. The two escapers share the control test but not
 * the notation: hex in one, octal in the other, which also escapes double quotes. The hex dump
 * decodes nothing.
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

// Also a byte of no well-formed character.
bool IsControl(char32_t c) {
  return c == kInvalidUtf8 || c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

// Appends `c`, which `bytes` encode, with a C escape where diff gives it one; whether it did.
bool AppendCEscaped(std::string& out, char32_t c, std::string_view bytes) {
  if (c == '\t') {
    out += "\\t";
  } else if (c == '\n') {
    out += "\\n";
  } else if (c == '\\' || c == '"') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (IsControl(c)) {
    for (const char byte : bytes) {
      const auto value = static_cast<unsigned char>(byte);
      out += '\\';
      // Three digits even for small values, so that a digit next in the name cannot join the
      // escape: byte 0x1B gives \033.
      for (const int shift : {6, 3, 0}) out += static_cast<char>('0' + ((value >> shift) & 7));
    }
  } else {
    out.append(bytes);
    return false;
  }
  return true;
}

}  // namespace

std::string EscapedControls(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Step step = DecodeUtf8(text, i);
    const char32_t c = step.character;
    if (IsControl(c)) {
      const char* named = c == '\n' ? "\\n" : c == '\t' ? "\\t" : c == '\r' ? "\\r" : nullptr;
      if (named) {
        out += named;
      } else {
        // The encoded bytes are written, not the code point: U+0085 becomes \xc2\x85.
        for (std::size_t k = i; k < i + step.length; ++k) {
          out += "\\x";
          AppendHexByte(out, static_cast<unsigned char>(text[k]));
        }
      }
    } else if (c == '\\') {
      // Doubled, so that a typed backslash and n stay distinct from an escaped line feed.
      out += "\\\\";
    } else {
      out.append(text.substr(i, step.length));
    }
    i += step.length;
  }
  return out;
}

std::string DiffQuotedName(std::string_view name) {
  bool needs_quotes = name.starts_with(' ') || name.ends_with(' ');
  std::string quoted = "\"";
  for (std::size_t i = 0; i < name.size();) {
    const Utf8Step step = DecodeUtf8(name, i);
    if (AppendCEscaped(quoted, step.character, name.substr(i, step.length))) needs_quotes = true;
    i += step.length;
  }
  // The quoted form is dropped when nothing needed it; an empty name stays empty, without quotes.
  return needs_quotes ? quoted + '"' : std::string(name);
}

std::string HexBytes(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) AppendHexByte(out, static_cast<unsigned char>(c));
  return out;
}

}  // namespace vantole
