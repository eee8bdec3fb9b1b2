#include "check/document/entities.h"

#include <array>
#include <charconv>
#include <utility>

namespace vantole {

namespace {

constexpr std::size_t kLongestName = 32;

// U+00C0 to U+00FF in order: the letters of Latin-1, and the two signs among them.
constexpr std::array<std::string_view, 64> kLatin1Names = {
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig", "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc", "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",  "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN", "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig", "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc", "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",  "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn", "yuml"};

// The other names a Vietnamese text is likely to use: its letters outside Latin-1, spaces and
// punctuation.
constexpr std::pair<std::string_view, char32_t> kOtherNames[] = {
    {"amp", '&'},      {"lt", '<'},        {"gt", '>'},        {"quot", '"'},     {"apos", '\''},
    {"nbsp", 0xA0},    {"shy", 0xAD},      {"Abreve", 0x102},  {"abreve", 0x103}, {"Dstrok", 0x110},
    {"dstrok", 0x111}, {"Itilde", 0x128},  {"itilde", 0x129},  {"Utilde", 0x168}, {"utilde", 0x169},
    {"ensp", 0x2002},  {"emsp", 0x2003},   {"thinsp", 0x2009}, {"zwnj", 0x200C},  {"zwj", 0x200D},
    {"ndash", 0x2013}, {"mdash", 0x2014},  {"lsquo", 0x2018},  {"rsquo", 0x2019}, {"ldquo", 0x201C},
    {"rdquo", 0x201D}, {"hellip", 0x2026}, {"laquo", 0xAB},    {"raquo", 0xBB},   {"middot", 0xB7},
    {"copy", 0xA9},    {"reg", 0xAE},      {"deg", 0xB0},      {"sect", 0xA7},    {"para", 0xB6},
    {"bull", 0x2022},
};

std::optional<char32_t> Named(std::string_view name) {
  for (std::size_t i = 0; i < kLatin1Names.size(); ++i) {
    if (kLatin1Names[i] == name) return static_cast<char32_t>(0xC0 + i);
  }
  for (const auto& [known, character] : kOtherNames) {
    if (known == name) return character;
  }
  return std::nullopt;
}

std::optional<char32_t> Numeric(std::string_view digits) {
  const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
  if (hex) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  unsigned long value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
  if (end != digits.data() + digits.size()) return std::nullopt;
  const bool bad = error != std::errc() || value == 0 || value > 0x10FFFF ||
                   (value >= 0xD800 && value <= 0xDFFF);
  return bad ? char32_t{0xFFFD} : static_cast<char32_t>(value);
}

}  // namespace

std::optional<DecodedEntity> DecodeEntity(std::string_view text) {
  if (!text.starts_with('&')) return std::nullopt;
  // Looked for no further than a reference can reach, so that a text of '&' without ';' is read
  // in linear time.
  const std::size_t semicolon = text.substr(0, kLongestName + 2).find(';', 1);
  if (semicolon == std::string_view::npos) return std::nullopt;
  const std::string_view body = text.substr(1, semicolon - 1);
  const std::optional<char32_t> character =
      body.starts_with('#') ? Numeric(body.substr(1)) : Named(body);
  if (!character) return std::nullopt;
  return DecodedEntity{*character, semicolon + 1};
}

}  // namespace vantole
