/*
 * Both directions go character by character: codes go out through a table built on first use, and
 * characters come in through DisplayCodeOf, where the first one without a code fails the whole
 * text.
 */
#include "text/unicode.h"

#include "text/letter_table.h"
#include "text/utf8.h"

namespace vantole {

namespace {

struct CodeMaps {
  std::array<char32_t, 256> unicode_of{};
};

const CodeMaps& Maps() {
  static const CodeMaps maps = [] {
    CodeMaps m;
    for (int code = 0; code < 256; ++code) {
      // 0 can mark a code without a character, as UnicodeOf gives nothing below 32; ToUtf8 tests
      // for it.
      m.unicode_of[code] = UnicodeOf(static_cast<Code>(code)).value_or(0);
    }
    return m;
  }();
  return maps;
}

}  // namespace

std::string ToUtf8(TextView text, char32_t unknown) {
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = Maps().unicode_of[CodeAt(text, i)];
    AppendUtf8(out, c != 0 ? c : unknown);
  }
  return out;
}

std::optional<Text> FromUtf8(std::string_view utf8) {
  Text out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Step step = DecodeUtf8(utf8, i);
    if (step.character == kInvalidUtf8) return std::nullopt;
    const std::optional<Code> code = DisplayCodeOf(step.character);
    if (!code) return std::nullopt;
    out += static_cast<char>(*code);
    i += step.length;
  }
  return out;
}

}  // namespace vantole
