// The text form of keys that tests type with.
#include "support/key_script.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace vantole {
namespace {

// The one-key forms keep the table below short; P is for plain codes, X for extended scan codes.
ScriptedKey P(Code code) {
  return {Plain(code)};
}
ScriptedKey X(Code scan_code) {
  return {Extended(scan_code)};
}

struct ScriptCase {
  const char* script;
  std::vector<ScriptedKey> keys;
};

class KeyScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScript, Parses) {
  EXPECT_EQ(ParseKeyScript(GetParam().script), GetParam().keys);
}

// One accented letter becomes one code, as ả gives 0xE4. A > outside a tag is an ordinary key, so
// <lt>> types two. The break has no code, only the flag set to true.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyScript,
    testing::Values(ScriptCase{"ma?", {P('m'), P('a'), P('?')}},
                    ScriptCase{"mả Đ", {P('m'), P(0xE4), P(' '), P(0xF1)}},
                    ScriptCase{"<Enter><Bs><Esc><Tab>", {P(13), P(8), P(27), P(9)}},
                    ScriptCase{"<F1><F10><F11><F12>", {X(0x3B), X(0x44), X(0x85), X(0x86)}},
                    ScriptCase{"<Up><Down><Left><Right>", {X(0x48), X(0x50), X(0x4B), X(0x4D)}},
                    ScriptCase{"<Home><End><PgUp><PgDn><Ins><Del>",
                               {X(0x47), X(0x4F), X(0x49), X(0x51), X(0x52), X(0x53)}},
                    ScriptCase{"<lt>>", {P('<'), P('>')}},
                    ScriptCase{"<0x1c><0xFF><Ext:0x99>", {P(0x1C), P(0xFF), X(0x99)}},
                    ScriptCase{"a<Break>", {P('a'), {{}, true}}}, ScriptCase{"", {}}));

TEST(KeyScript, RejectsWhatItCannotType) {
  // In order: an unknown name, a tag left open, a single hex digit, a missing number, a separate
  // combining accent, a bare line feed and a byte that is not UTF-8.
  for (const char* script : {"<Nope>", "<F1", "<0x1>", "<Ext:>", "e\xCC\x81", "\n", "\xFF"}) {
    EXPECT_THROW(ParseKeyScript(script), std::invalid_argument) << script;
  }
}

}  // namespace
}  // namespace vantole
