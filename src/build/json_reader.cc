/*
 * Walks JSON text from front to back with one cursor, at_, which the parsing methods share. A
 * caller opens a container with BeginObject or BeginArray, then alternates NextMember or
 * NextElement with taking or skipping exactly one value, until that call returns false. first_
 * works as a stack with one flag for each open container, so nested containers keep their comma
 * rules apart. Text that does not fit ends in a SourceError from Fail, which gives the cursor's
 * place counted from 1.
 */
#include "build/json_reader.h"

#include "build/source_error.h"
#include "text/utf8.h"

namespace vantole {

JsonReader::JsonReader(std::string_view text, std::string name)
    : text_(text), name_(std::move(name)) {}

void JsonReader::Fail(const std::string& what) const {
  throw SourceError(name_ + ": " + what + " at byte " + std::to_string(at_ + 1));
}

void JsonReader::SkipBlanks() {
  while (at_ < text_.size() &&
         (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
    ++at_;
  }
}

char JsonReader::Peek() {
  SkipBlanks();
  if (at_ >= text_.size()) Fail("JSON text ends too early");
  return text_[at_];
}

void JsonReader::Expect(char wanted) {
  if (Peek() != wanted) Fail(std::string("JSON: expected '") + wanted + "'");
  ++at_;
}

void JsonReader::BeginObject() {
  Expect('{');
  first_.push_back(true);
}

void JsonReader::BeginArray() {
  Expect('[');
  first_.push_back(true);
}

// In [1,2] the first call finds the flag true and wants no comma, the second demands the comma,
// and the third meets the bracket and drops the flag. A container must be open, as first_.back()
// is read.
bool JsonReader::NextInContainer(char closing) {
  if (Peek() == closing) {
    ++at_;
    first_.pop_back();
    return false;
  }
  // After a comma the closing bracket is not looked for again: [1,] returns true here, and reading
  // the value then fails at the bracket.
  if (!first_.back()) Expect(',');
  first_.back() = false;
  return true;
}

bool JsonReader::NextMember(std::string& key) {
  if (!NextInContainer('}')) return false;
  key = ReadString();
  Expect(':');
  return true;
}

bool JsonReader::NextElement() {
  return NextInContainer(']');
}

bool JsonReader::AtString() {
  return Peek() == '"';
}

unsigned JsonReader::ReadHex4() {
  unsigned value = 0;
  for (int i = 0; i < 4; ++i, ++at_) {
    // Past the end c becomes '\0', which is no hex digit, so a cut-off escape fails like a
    // misspelt one.
    const char c = at_ < text_.size() ? text_[at_] : '\0';
    value <<= 4;
    if (c >= '0' && c <= '9') {
      value |= static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      value |= static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      value |= static_cast<unsigned>(c - 'A' + 10);
    } else {
      Fail("JSON: bad \\u escape");
    }
  }
  return value;
}

std::string JsonReader::ReadString() {
  Expect('"');
  std::string out;
  for (;;) {
    if (at_ >= text_.size()) Fail("JSON string not ended");
    const char c = text_[at_++];
    if (c == '"') return out;
    // Without the cast, bytes of non-ASCII characters would be negative where char is signed and
    // be refused here.
    if (static_cast<unsigned char>(c) < 0x20) Fail("JSON: control character in a string");
    if (c != '\\') {
      out += c;
      continue;
    }
    if (at_ >= text_.size()) Fail("JSON string not ended");
    const char escape = text_[at_++];
    switch (escape) {
      case '"':
      case '\\':
      case '/':
        out += escape;
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        char32_t character = ReadHex4();
        if (character >= 0xD800 && character <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
          at_ += 2;
          const unsigned low = ReadHex4();
          if (low < 0xDC00 || low > 0xDFFF) Fail("JSON: broken surrogate pair");
          character = 0x10000 + ((character - 0xD800) << 10) + (low - 0xDC00);
        } else if (character >= 0xD800 && character <= 0xDFFF) {
          Fail("JSON: lone surrogate");
        }
        AppendUtf8(out, character);
        break;
      }
      default:
        Fail("JSON: bad escape");
    }
  }
}

void JsonReader::SkipLiteral() {
  const std::size_t start = at_;
  while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' && text_[at_] != ']' &&
         text_[at_] != ' ' && text_[at_] != '\n' && text_[at_] != '\r' && text_[at_] != '\t') {
    ++at_;
  }
  if (at_ == start) Fail("JSON: expected a value");
}

// Calls itself for each nested value, and each call consumes exactly one, which leaves the cursor
// where NextMember or NextElement expects it.
void JsonReader::SkipValue() {
  std::string key;
  switch (Peek()) {
    case '{':
      BeginObject();
      while (NextMember(key)) SkipValue();
      break;
    case '[':
      BeginArray();
      while (NextElement()) SkipValue();
      break;
    case '"':
      ReadString();
      break;
    default:
      SkipLiteral();
  }
}

void JsonReader::ExpectEnd() {
  SkipBlanks();
  if (at_ != text_.size()) Fail("JSON: text after the value");
}

}  // namespace vantole
