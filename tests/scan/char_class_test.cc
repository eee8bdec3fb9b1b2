#include "scan/char_class.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

namespace vantole {
namespace {

// The shortcut for the characters of most text must agree with the Unicode tables.
TEST(CharClass, StartersAreTheCharactersOfCombiningClassZero) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    const bool starter =
        utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->combining_class == 0;
    ASSERT_EQ(IsStarter(c), starter) << std::hex << static_cast<std::uint32_t>(c);
  }
}

}  // namespace
}  // namespace vantole
