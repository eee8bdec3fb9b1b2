// A syllable's tone mark changed for another: the spellings a writer may have meant when the
// mark written is no known one.
#pragma once

#include <cstdint>
#include <optional>

#include "text/text.h"

namespace vantole {

// In the order in which the letter table lists a vowel's forms.
enum class Tone : std::uint8_t { kLevel, kSac, kHuyen, kHoi, kNga, kNang };
inline constexpr std::size_t kToneCount = 6;

// The lower-case `syllable` with `tone` in place of its tone, on the vowel that bears it; nullopt
// when no vowel of it bears a tone mark.
std::optional<Text> WithTone(TextView syllable, Tone tone);

}  // namespace vantole
