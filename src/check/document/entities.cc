#include "check/document/entities.h"

#include <algorithm>
#include <iterator>

#include "text/utf8.h"

namespace vantole {

namespace {

struct HtmlEntity {
  std::string_view name;  // with its ';', or one of the old names without
  std::string_view text;  // in UTF-8
};

#include "html_entity_table.inc"

// What HTML5 reads a numeric reference to 0x80 + i as: Windows-1252's character there, or 0
// where it has none and the number stands for itself.
constexpr char32_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

// The longest name of the table that `text` starts with, looked for no further than the longest
// name reaches, so that a text of many '&' is read in linear time.
const HtmlEntity* LongestName(std::string_view text) {
  const HtmlEntity* found = nullptr;
  const HtmlEntity* first = std::begin(kHtmlEntities);
  const HtmlEntity* last = std::end(kHtmlEntities);
  // [first, last) holds the names that start with text's first `k` characters.
  for (std::size_t k = 0; k < std::min(text.size(), kLongestEntityName) && first != last; ++k) {
    const char c = text[k];
    first = std::partition_point(first, last, [&](const HtmlEntity& entity) {
      return entity.name.size() <= k || entity.name[k] < c;
    });
    last = std::partition_point(first, last,
                                [&](const HtmlEntity& entity) { return entity.name[k] == c; });
    // The name that is the prefix itself sorts first among those that start with it.
    if (first != last && first->name.size() == k + 1) found = first;
  }
  return found;
}

bool IsDigit(char c, bool hex) {
  return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

int DigitValue(char c) {
  return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// The numeric reference whose digits (after "#" or "#x") start at `at` of `text`.
std::optional<DecodedEntity> Numeric(std::string_view text, std::size_t at, bool hex) {
  const std::size_t digits = at;
  char32_t value = 0;
  for (; at < text.size() && IsDigit(text[at], hex); ++at) {
    value = std::min<char32_t>(value * (hex ? 16 : 10) + DigitValue(text[at]), 0x110000);
  }
  if (at == digits) return std::nullopt;
  if (at < text.size() && text[at] == ';') ++at;
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    value = kReplacement;
  } else if (value >= 0x80 && value < 0xA0 && kWindows1252[value - 0x80] != 0) {
    value = kWindows1252[value - 0x80];
  }
  DecodedEntity decoded{{}, at};
  AppendUtf8(decoded.text, value);
  return decoded;
}

}  // namespace

std::optional<DecodedEntity> DecodeEntity(std::string_view text) {
  if (!text.starts_with('&')) return std::nullopt;
  if (text.substr(1).starts_with('#')) {
    const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    return Numeric(text, hex ? 3 : 2, hex);
  }
  const HtmlEntity* const entity = LongestName(text.substr(1));
  if (entity == nullptr) return std::nullopt;
  return DecodedEntity{std::string(entity->text), entity->name.size() + 1};
}

}  // namespace vantole
