#include "text/tone_marks.h"

#include <array>

#include "text/display_literal.h"

namespace vantole {

namespace {

// Each lower-case vowel in the six tones, one vowel after another.
constexpr TextView kVowelTones =
    "aáàảãạăắằẳẵặâấầẩẫậeéèẻẽẹêếềểễệiíìỉĩịoóòỏõọôốồổỗộơớờởỡợuúùủũụưứừửữựyýỳỷỹỵ"_dc;

// Each code's place in kVowelTones + 1, 0 for the other codes.
constexpr std::array<std::uint8_t, 256> kVowelIndex = [] {
  std::array<std::uint8_t, 256> built{};
  for (std::size_t i = 0; i < kVowelTones.size(); ++i) {
    built[static_cast<Code>(kVowelTones[i])] = static_cast<std::uint8_t>(i + 1);
  }
  return built;
}();

}  // namespace

std::optional<Text> WithTone(TextView syllable, Tone tone) {
  for (std::size_t i = 0; i < syllable.size(); ++i) {
    const std::size_t index = kVowelIndex[CodeAt(syllable, i)];
    if (index == 0 || (index - 1) % kToneCount == 0) continue;
    Text toned(syllable);
    toned[i] = kVowelTones[(index - 1) / kToneCount * kToneCount + static_cast<std::size_t>(tone)];
    return toned;
  }
  return std::nullopt;
}

}  // namespace vantole
