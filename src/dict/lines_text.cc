#include "dict/lines_text.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "dict/lookup.h"
#include "text/tone_swap.h"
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
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    const std::size_t size = text.size();
    text.resize(size + line.size() * 4 + 1);
    char* out = text.data() + size;
    for (std::size_t at = 0; at < line.size(); ++at) {
      const Utf8Code& code = table[CodeAt(line, at)];
      std::memcpy(out, code.bytes.data(), 4);
      out += code.size;
    }
    *out++ = '\n';
    text.resize(static_cast<std::size_t>(out - text.data()));
  }
}

std::string WithoutEmptyEnds(std::string_view lines) {
  const std::size_t start = lines.find_first_not_of('\n');
  if (start == std::string_view::npos) return {};
  return std::string(lines.substr(start, lines.find_last_not_of('\n') + 2 - start));
}

std::string LookupText::Of(TextView word) {
  if (!CarriesHoiOrNga(word)) {
    std::string text;
    AppendLinesText(LookUpWord(dictionary_, word, /*both_placements=*/true), text);
    return WithoutEmptyEnds(text);
  }
  return WithoutEmptyEnds(FormText(word) + FormText(SwapTone(word)));
}

const std::string& LookupText::FormText(TextView form) {
  const auto [at, first_time] = forms_.try_emplace(Text(form));
  if (first_time) {
    ResultLines lines;
    ListForm(dictionary_, form, /*both_placements=*/true, lines);
    AppendLinesText(lines, at->second);
  }
  return at->second;
}

}  // namespace vantole
