/*
 * Turns lines of one-byte codes into UTF-8 through a table built at first use, and cuts empty
 * lines off the ends of joined text.
 */
#include "lines_text.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "text/unicode.h"

namespace vantole {

namespace {

struct Utf8Code {
  std::array<char, 4> bytes;
  std::uint8_t size;
};

// The UTF-8 of every code, taken once from ToUtf8: a run prints thousands of lines.
const std::array<Utf8Code, 256>& Utf8Codes() {
  static const std::array<Utf8Code, 256> codes = [] {
    std::array<Utf8Code, 256> table{};
    for (int code = 0; code < 256; ++code) {
      const std::string utf8 = ToUtf8(Text(1, static_cast<char>(code)));
      std::memcpy(table[code].bytes.data(), utf8.data(), utf8.size());
      table[code].size = static_cast<std::uint8_t>(utf8.size());
    }
    return table;
  }();
  return codes;
}

}  // namespace

void AppendLinesText(const ResultLines& lines, std::string& text) {
  const Utf8Code* const table = Utf8Codes().data();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TextView line = lines[i];
    // For a line of blanks alone, npos + 1 wraps to 0 and the line becomes empty.
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    const std::size_t size = text.size();
    // Room for the longest case, four bytes a code and the line end; cut to the real length below.
    text.resize(size + line.size() * 4 + 1);
    char* out = text.data() + size;
    for (std::size_t at = 0; at < line.size(); ++at) {
      const Utf8Code& code = table[CodeAt(line, at)];
      // Copies a fixed four bytes but advances by the code's size, so what follows overwrites the
      // surplus.
      std::memcpy(out, code.bytes.data(), 4);
      out += code.size;
    }
    *out++ = '\n';
    text.resize(static_cast<std::size_t>(out - text.data()));
  }
}

std::string_view WithoutEmptyEnds(std::string_view lines) {
  const std::size_t start = lines.find_first_not_of('\n');
  if (start == std::string_view::npos) return {};
  // Keeps one line end: "\n\nab\n\n" has start 2 and its last letter at 3, giving 3 + 2 - 2 = 3
  // bytes, "ab\n".
  return lines.substr(start, lines.find_last_not_of('\n') + 2 - start);
}

}  // namespace vantole
