// "Tìm chữ: "_dc: a text written in UTF-8 in the source, held as DisplayCharset codes. The
// conversion runs at compile time; a character outside the set does not compile.
#pragma once

#include <array>
#include <cstddef>

#include "text/letter_table.h"
#include "text/text.h"
#include "text/utf8.h"

namespace vantole {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&source)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = source[i];
  }
  constexpr std::string_view View() const { return {bytes, N - 1}; }
};

namespace display_literal {

void CharacterOutsideDisplayCharset();  // never defined: reaching it at compile time is an error

consteval std::size_t CountCharacters(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); i += DecodeUtf8(utf8, i).length) ++count;
  return count;
}

template <Utf8Literal S>
struct Encoded {
  static constexpr std::size_t kSize = CountCharacters(S.View());
  static constexpr std::array<char, kSize + 1> kCodes = [] {
    std::array<char, kSize + 1> codes{};
    std::size_t out = 0;
    for (std::size_t i = 0; i < S.View().size();) {
      const Utf8Step step = DecodeUtf8(S.View(), i);
      const std::optional<Code> code = DisplayCodeOf(step.character);
      if (!code) CharacterOutsideDisplayCharset();
      codes[out++] = static_cast<char>(*code);
      i += step.length;
    }
    return codes;
  }();
};

}  // namespace display_literal

template <Utf8Literal S>
constexpr TextView operator""_dc() {
  return {display_literal::Encoded<S>::kCodes.data(), display_literal::Encoded<S>::kSize};
}

}  // namespace vantole
