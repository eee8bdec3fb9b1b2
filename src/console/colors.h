// Colours of the standard text palette, and the colours that were on the screen before the
// program started.
#pragma once

#include <cstdint>

namespace vantole {

enum class Color : std::int8_t {
  kDefault = -1,  // the colours found at program start: the terminal's own
  kBlack = 0,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGray,
  kDarkGray,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite,
};

struct Colors {
  Color text = Color::kDefault;
  Color back = Color::kDefault;
  friend bool operator==(Colors, Colors) = default;
};

}  // namespace vantole
