// NFC of typed and stored text: what composes, what is refused, and the characters passed through
// without the library, checked against the library's own answer.
#include "text/nfc.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace vantole {
namespace {

TEST(ToNfc, ComposesMarksAndRefusesWhatIsNotUtf8) {
  EXPECT_EQ(ToNfc("e\xCC\x82\xCC\x81"), "ế");
  EXPECT_EQ(ToNfc("ma\xCC\x89"), "mả");
  EXPECT_EQ(ToNfc("mả"), "mả");
  EXPECT_EQ(ToNfc(""), "");
  for (const char* bad : {"\xFF", "m\xC3", "\xED\xA0\x80", "\xC0\xAF"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ToNfc(bad), std::nullopt);
  }
}

TEST(ToNfc, PassesThroughWhatTheLibraryLeavesAsItIs) {
  for (char32_t c = 1; c < 0x2000; ++c) {
    std::string text = "a";
    AppendUtf8(text, c);
    text += "b";
    // A CJK letter, stable itself, sends the whole text through the library.
    ASSERT_EQ(ToNfc(text + "中"), *ToNfc(text) + "中") << std::hex << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace vantole
