#include "builder/catalog_string.h"

#include <cctype>

#include "builder/l10n_strings.h"

namespace vantole {

namespace {

bool IsAsciiLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A letter of any script: a byte of a multibyte UTF-8 character counts as one.
bool IsLetter(char c) {
  return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// A width or precision: digits, or a star that may name its argument (*2$).
std::size_t SkipCount(std::string_view text, std::size_t at) {
  if (at < text.size() && text[at] == '*') {
    const std::size_t digits = SkipDigits(text, at + 1);
    return digits < text.size() && text[digits] == '$' ? digits + 1 : at + 1;
  }
  return SkipDigits(text, at);
}

// The end of the printf conversion that starts with the % at `at`, or `at` when there is none:
// %[N$][flags][width][.precision][length]letter, or %%. A blank is no flag here, so that the
// percent of "100% chắc" stays text.
std::size_t ConversionEnd(std::string_view text, std::size_t at) {
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == '%') return i + 1;
  const std::size_t argument = SkipDigits(text, i);
  if (argument > i && argument < text.size() && text[argument] == '$') i = argument + 1;
  while (i < text.size() && std::string_view("-+#0'I").find(text[i]) != std::string_view::npos) {
    ++i;
  }
  i = SkipCount(text, i);
  if (i < text.size() && text[i] == '.') i = SkipCount(text, i + 1);
  while (i < text.size() && std::string_view("hlLqjzZt").find(text[i]) != std::string_view::npos) {
    ++i;
  }
  return i < text.size() && IsAsciiLetter(text[i]) ? i + 1 : at;
}

}  // namespace

std::string CleanCatalogString(std::string_view value) {
  std::string plain;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    const bool after_word =
        i > 0 && (IsLetter(value[i - 1]) || IsDigit(value[i - 1]) || value[i - 1] == '_');
    const std::size_t conversion_end = c == '%' ? ConversionEnd(value, i) : i;
    if (conversion_end > i) {
      i = conversion_end - 1;
      plain += ' ';
    } else if (c == '$' && i + 1 < value.size() && value[i + 1] == '{' &&
               value.find('}', i) != std::string_view::npos) {
      i = value.find('}', i);
      plain += ' ';
    } else if (c == '_' && !after_word && i + 1 < value.size() && IsLetter(value[i + 1])) {
      continue;
    } else {
      plain += c;
    }
  }
  return CleanL10nString(plain);
}

}  // namespace vantole
