#include "text/tone_placement.h"

#include <array>

#include "text/display_literal.h"

namespace vantole {

namespace {

// Each vowel that can open or close the rhymes, bare and with the five tones, in one order.
constexpr std::size_t kForms = 6;
TextView VowelForms() {
  return "oóòỏõọaáàảãạeéèẻẽẹuúùủũụyýỳỷỹỵ"_dc;
}

// Each code's place in VowelForms() + 1, 0 for the other codes: the checker asks of every
// syllable it reads.
const std::array<std::uint8_t, 256>& FormIndex() {
  static const std::array<std::uint8_t, 256> index = [] {
    std::array<std::uint8_t, 256> built{};
    const TextView forms = VowelForms();
    for (std::size_t i = 0; i < forms.size(); ++i) {
      built[CodeAt(forms, i)] = static_cast<std::uint8_t>(i + 1);
    }
    return built;
  }();
  return index;
}

// The vowel's row (0 o, 1 a, 2 e, 3 u, 4 y) and tone (0 none, 1 to 5), or false.
bool Split(char c, std::size_t& row, std::size_t& tone) {
  const std::size_t at = FormIndex()[static_cast<Code>(c)];
  if (at == 0) return false;
  row = (at - 1) / kForms;
  tone = (at - 1) % kForms;
  return true;
}

char Form(std::size_t row, std::size_t tone) {
  return VowelForms()[row * kForms + tone];
}

}  // namespace

bool PlaceTone(TextView syllable, TonePlacement placement, Text& placed) {
  placed.assign(syllable);
  const std::size_t n = syllable.size();
  std::size_t first_row, first_tone, second_row, second_tone;
  // Most syllables end in a consonant: the last letter decides first.
  if (n < 2 || !Split(syllable[n - 1], second_row, second_tone) ||
      !Split(syllable[n - 2], first_row, first_tone)) {
    return false;
  }
  const bool rhyme = (first_row == 0 && (second_row == 1 || second_row == 2)) ||
                     (first_row == 3 && second_row == 4);
  // In "quý" the u belongs to the initial, and in "khoai" or "ngoeo" the pair is not the end.
  if (!rhyme || (first_row == 3 && n >= 3 && syllable[n - 3] == 'q')) return false;
  if (n >= 3) {
    std::size_t row, tone;
    if (Split(syllable[n - 3], row, tone)) return false;
  }
  const std::size_t tone = first_tone != 0 ? first_tone : second_tone;
  if (tone == 0 || (first_tone != 0 && second_tone != 0)) return false;
  const bool on_first = placement == TonePlacement::kOld;
  placed[n - 2] = Form(first_row, on_first ? tone : 0);
  placed[n - 1] = Form(second_row, on_first ? 0 : tone);
  return true;
}

}  // namespace vantole
