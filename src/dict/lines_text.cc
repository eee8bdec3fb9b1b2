#include "dict/lines_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "dict/console_line.h"
#include "dict/lookup.h"
#include "text/tone_swap.h"
#include "text/unicode.h"

namespace vantole {

namespace {

// Each line left, in UTF-8 and without its trailing blanks, ended by "\n".
class Utf8Lines final : public LineSink {
 public:
  explicit Utf8Lines(std::string& text) : text_(text) {}

  void Leave(TextView line) override {
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    // The longest form of every code of a line, and its end.
    std::array<char, kLineWidth * 4 + 1> utf8;
    char* out = utf8.data();
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Utf8Bytes& code = kUtf8OfCode[CodeAt(line, i)];
      std::memcpy(out, code.bytes.data(), 4);
      out += code.size;
    }
    *out++ = '\n';
    text_.append(utf8.data(), out);
  }

 private:
  std::string& text_;
};

// The two pieces without the empty lines at the start of the first and the end of the second;
// each piece is lines ended by "\n", or empty.
LookupText::Printed WithoutEmptyEnds(const TextChunks& parts, LookupText::Printed pieces) {
  // Empty lines at the start: all of a piece of line ends, then those that open the other.
  for (TextChunks::Piece& piece : pieces) {
    const std::size_t start = std::min(parts[piece].find_first_not_of('\n'), piece.size);
    piece.begin += static_cast<std::uint32_t>(start);
    piece.size -= start;
    if (piece.size > 0) break;
  }
  // And at the end, from the last, keeping the line end after the last text.
  for (std::size_t i = pieces.size(); i-- > 0;) {
    const std::size_t last = parts[pieces[i]].find_last_not_of('\n');
    pieces[i].size = last == std::string_view::npos ? 0 : last + 2;
    if (pieces[i].size > 0) break;
  }
  return pieces;
}

}  // namespace

LookupText::Printed LookupText::Of(TextView word) {
  if (!CarriesHoiOrNga(word)) {
    // The message, kept as a form's part would be: a text repeats its unmarked words too.
    return WithoutEmptyEnds(parts_, {Form(word), TextChunks::Piece{}});
  }
  return WithoutEmptyEnds(parts_, {Form(word), Form(SwapTone(word))});
}

TextChunks::Piece LookupText::Form(TextView form) {
  const auto [at, first_time] = forms_.try_emplace(Text(form));
  if (first_time) {
    at->second = parts_.Add([&](std::string& part) {
      Utf8Lines utf8(part);
      ConsoleLine lines(utf8);
      if (CarriesHoiOrNga(form)) {
        ListForm(dictionary_, form, /*both_placements=*/true, lines);
      } else {
        LookUpWord(dictionary_, form, /*both_placements=*/true, lines);
      }
    });
  }
  return at->second;
}

}  // namespace vantole
