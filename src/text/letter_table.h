// The 67 Vietnamese letters of DisplayCharset, each case with its code and its Unicode letter.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "text/text.h"

namespace vantole {

struct LetterRow {
  Code lower;
  Code upper;
  char32_t lower_char;
  char32_t upper_char;
};

// Row 1 is đ, then each vowel, its own form first where it is not ASCII, then its tones in the
// order sắc, huyền, hỏi, ngã, nặng.
inline constexpr std::array<LetterRow, 67> kLetterTable{{
    {0xC7, 0xF1, U'đ', U'Đ'}, {0xE1, 0xC1, U'á', U'Á'}, {0xE0, 0x80, U'à', U'À'},
    {0xE4, 0x81, U'ả', U'Ả'}, {0xE3, 0x82, U'ã', U'Ã'}, {0xE5, 0x02, U'ạ', U'Ạ'},
    {0xE2, 0xC2, U'â', U'Â'}, {0xC3, 0x83, U'ấ', U'Ấ'}, {0xC0, 0x84, U'ầ', U'Ầ'},
    {0xC4, 0x85, U'ẩ', U'Ẩ'}, {0xC5, 0x1C, U'ẫ', U'Ẫ'}, {0xC6, 0x03, U'ậ', U'Ậ'},
    {0xE6, 0x88, U'ă', U'Ă'}, {0xA1, 0x8D, U'ắ', U'Ắ'}, {0xA2, 0x8E, U'ằ', U'Ằ'},
    {0xA3, 0x8F, U'ẳ', U'Ẳ'}, {0xA4, 0xF0, U'ẵ', U'Ẵ'}, {0xA5, 0x04, U'ặ', U'Ặ'},
    {0xE9, 0xC9, U'é', U'É'}, {0xE8, 0xD7, U'è', U'È'}, {0xC8, 0xDE, U'ẻ', U'Ẻ'},
    {0xEB, 0xFE, U'ẽ', U'Ẽ'}, {0xCB, 0x05, U'ẹ', U'Ẹ'}, {0xEA, 0xCA, U'ê', U'Ê'},
    {0x89, 0x90, U'ế', U'Ế'}, {0x8A, 0x93, U'ề', U'Ề'}, {0x8B, 0x94, U'ể', U'Ể'},
    {0xCD, 0x95, U'ễ', U'Ễ'}, {0x8C, 0x06, U'ệ', U'Ệ'}, {0xED, 0xB4, U'í', U'Í'},
    {0xEC, 0xB5, U'ì', U'Ì'}, {0xCC, 0xB7, U'ỉ', U'Ỉ'}, {0xEF, 0xB8, U'ĩ', U'Ĩ'},
    {0xCE, 0x10, U'ị', U'Ị'}, {0xF3, 0xB9, U'ó', U'Ó'}, {0xF2, 0xBC, U'ò', U'Ò'},
    {0xD5, 0xBD, U'ỏ', U'Ỏ'}, {0xF5, 0xBE, U'õ', U'Õ'}, {0x86, 0x11, U'ọ', U'Ọ'},
    {0xF4, 0xD4, U'ô', U'Ô'}, {0xD3, 0x96, U'ố', U'Ố'}, {0xD2, 0x97, U'ồ', U'Ồ'},
    {0xB0, 0x98, U'ổ', U'Ổ'}, {0x87, 0x99, U'ỗ', U'Ỗ'}, {0xB6, 0x12, U'ộ', U'Ộ'},
    {0xD6, 0xF7, U'ơ', U'Ơ'}, {0xA7, 0x9D, U'ớ', U'Ớ'}, {0xA9, 0x9E, U'ờ', U'Ờ'},
    {0xAA, 0x9F, U'ở', U'Ở'}, {0xAB, 0xA6, U'ỡ', U'Ỡ'}, {0xAE, 0x13, U'ợ', U'Ợ'},
    {0xFA, 0xDA, U'ú', U'Ú'}, {0xF9, 0xA8, U'ù', U'Ù'}, {0xFB, 0xD1, U'ủ', U'Ủ'},
    {0xDB, 0xAC, U'ũ', U'Ũ'}, {0xF8, 0x14, U'ụ', U'Ụ'}, {0xDC, 0xD0, U'ư', U'Ư'},
    {0xD9, 0xAD, U'ứ', U'Ứ'}, {0xD8, 0xAF, U'ừ', U'Ừ'}, {0xBA, 0xB1, U'ử', U'Ử'},
    {0xBB, 0x1D, U'ữ', U'Ữ'}, {0xBF, 0x15, U'ự', U'Ự'}, {0x9A, 0xDD, U'ý', U'Ý'},
    {0xFF, 0xB2, U'ỳ', U'Ỳ'}, {0x9B, 0xFD, U'ỷ', U'Ỷ'}, {0xCF, 0xB3, U'ỹ', U'Ỹ'},
    {0x9C, 0x19, U'ỵ', U'Ỵ'},
}};

// The Unicode character that a code stands for: ASCII 32 to 126 as itself, each letter as its
// precomposed letter; nullopt for control codes, 127 and the codes that are no letter.
constexpr std::optional<char32_t> UnicodeOf(Code code) {
  if (code >= 32 && code <= 126) return char32_t{code};
  for (const LetterRow& row : kLetterTable) {
    if (row.lower == code) return row.lower_char;
    if (row.upper == code) return row.upper_char;
  }
  return std::nullopt;
}

namespace letter_table_detail {

// Every letter lies below U+0200 or in the block of U+1EA0 to U+1EFF: one slot for each of those
// characters, 0 for no code (no letter has code 0).
inline constexpr char32_t kLowEnd = 0x200;
inline constexpr char32_t kHighStart = 0x1EA0;
inline constexpr char32_t kHighEnd = 0x1F00;

constexpr std::size_t SlotOf(char32_t character) {
  if (character < kLowEnd) return character;
  if (character >= kHighStart && character < kHighEnd) return kLowEnd + (character - kHighStart);
  return kLowEnd + (kHighEnd - kHighStart);  // none
}

inline constexpr std::array<Code, kLowEnd + (kHighEnd - kHighStart) + 1> kCodeOfSlot = [] {
  std::array<Code, kLowEnd + (kHighEnd - kHighStart) + 1> codes{};
  for (char32_t c = 32; c <= 126; ++c) codes[c] = static_cast<Code>(c);
  for (const LetterRow& row : kLetterTable) {
    for (const auto& [character, code] :
         {std::pair{row.lower_char, row.lower}, std::pair{row.upper_char, row.upper}}) {
      // A letter outside the slots stops the compilation here.
      if (SlotOf(character) == codes.size() - 1) throw "a letter outside the table's slots";
      codes[SlotOf(character)] = code;
    }
  }
  return codes;
}();

}  // namespace letter_table_detail

// The code of a Unicode character, for printable ASCII and the 134 precomposed letters.
constexpr std::optional<Code> DisplayCodeOf(char32_t character) {
  const Code code = letter_table_detail::kCodeOfSlot[letter_table_detail::SlotOf(character)];
  if (code == 0) return std::nullopt;
  return code;
}

}  // namespace vantole
