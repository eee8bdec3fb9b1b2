#include "text/tone_placement.h"

namespace vantole {

namespace {

using tone_placement_detail::kForms;
using tone_placement_detail::kVowelForms;

// Each code's place in kVowelForms + 1, 0 for the other codes.
constexpr std::array<std::uint8_t, 256> kFormIndex = [] {
  std::array<std::uint8_t, 256> built{};
  for (std::size_t i = 0; i < kVowelForms.size(); ++i) {
    built[static_cast<Code>(kVowelForms[i])] = static_cast<std::uint8_t>(i + 1);
  }
  return built;
}();

std::size_t FormIndexOf(char c) {
  return kFormIndex[static_cast<Code>(c)];
}

}  // namespace

bool PlaceToneIn(std::span<char> syllable, TonePlacement placement) {
  const std::size_t n = syllable.size();
  if (n < 2) return false;
  const std::size_t second = FormIndexOf(syllable[n - 1]);
  if (second == 0) return false;
  const std::size_t first = FormIndexOf(syllable[n - 2]);
  if (first == 0 || (n >= 3 && FormIndexOf(syllable[n - 3]) != 0)) return false;
  // The vowel's row (0 o, 1 a, 2 e, 3 u, 4 y) and tone (0 none, 1 to 5).
  const std::size_t first_row = (first - 1) / kForms, first_tone = (first - 1) % kForms;
  const std::size_t second_row = (second - 1) / kForms, second_tone = (second - 1) % kForms;
  const bool rhyme = (first_row == 0 && (second_row == 1 || second_row == 2)) ||
                     (first_row == 3 && second_row == 4);
  // In "quý" the u belongs to the initial, and in "khoai" or "ngoeo" the pair is not the end.
  if (!rhyme || (first_row == 3 && n >= 3 && syllable[n - 3] == 'q')) return false;
  const std::size_t tone = first_tone != 0 ? first_tone : second_tone;
  if (tone == 0 || (first_tone != 0 && second_tone != 0)) return false;
  const bool on_first = placement == TonePlacement::kOld;
  syllable[n - 2] = kVowelForms[first_row * kForms + (on_first ? tone : 0)];
  syllable[n - 1] = kVowelForms[second_row * kForms + (on_first ? 0 : tone)];
  return true;
}

}  // namespace vantole
