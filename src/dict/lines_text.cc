#include "dict/lines_text.h"

#include <array>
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

// Takes the empty lines at the start and the end of what follows `start` out of `text`.
void DropEmptyEnds(std::string& text, std::size_t start) {
  const std::size_t first = text.find_first_not_of('\n', start);
  if (first == std::string::npos) {
    text.resize(start);
    return;
  }
  text.erase(start, first - start);
  text.resize(text.find_last_not_of('\n') + 2);
}

}  // namespace

void LookupText::Append(TextView word, std::string& text) {
  const std::size_t start = text.size();
  if (CarriesHoiOrNga(word)) {
    AppendForm(word, text);
    AppendForm(SwapTone(word), text);
  } else {
    Utf8Lines utf8(text);
    ConsoleLine lines(utf8);
    LookUpWord(dictionary_, word, /*both_placements=*/true, lines);
  }
  DropEmptyEnds(text, start);
}

void LookupText::AppendForm(TextView form, std::string& text) {
  const auto [at, first_time] = forms_.try_emplace(Text(form));
  if (first_time) {
    const std::size_t begin = parts_.size();
    Utf8Lines utf8(parts_);
    ConsoleLine lines(utf8);
    ListForm(dictionary_, form, /*both_placements=*/true, lines);
    at->second = {begin, parts_.size() - begin};
  }
  text.append(parts_, at->second.begin, at->second.size);
}

}  // namespace vantole
