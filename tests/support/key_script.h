// The text form of keys for tests: "ma?<Enter><F1>".
#pragma once

#include <string_view>
#include <vector>

#include "console/keys.h"

namespace vantole {

// A key typed, or a Ctrl-Break.
struct ScriptedKey {
  Key key;
  bool is_break = false;
  friend bool operator==(const ScriptedKey&, const ScriptedKey&) = default;
};

// Each UTF-8 character is a Plain key of its DisplayCharset code. Names in angle brackets:
// <Enter> <Bs> <Esc> <Tab>, <F1>..<F12>, <Up> <Down> <Left> <Right> <Home> <End> <PgUp> <PgDn>
// <Ins> <Del> (Extended), <Break>, <lt> for '<', <0xNN> a Plain key of code NN, <Ext:0xNN> an
// Extended key of scan code NN (<0x00> is what a Ctrl-Break leaves, which the console never hands
// on). Anything else throws std::invalid_argument.
std::vector<ScriptedKey> ParseKeyScript(std::string_view script);

}  // namespace vantole
