/*
 * Turns a key script into a list of scripted keys in one pass from left to right. ParseKeyScript
 * cuts the text into bracketed names and single characters; NamedKey looks a name up in the fixed
 * table, and ParseByte reads the numeric forms. These two answer nullopt for text they do not
 * know, and ParseKeyScript turns that into an exception, where the whole script is at hand to be
 * quoted.
 */
#include "support/key_script.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

#include "text/letter_table.h"
#include "text/utf8.h"

namespace vantole {

namespace {

constexpr std::array<std::pair<std::string_view, Key>, 27> kNamedKeys{{
    {"Enter", Plain(13)},
    {"Bs", Plain(8)},
    {"Esc", Plain(27)},
    {"Tab", Plain(9)},
    {"lt", Plain('<')},
    {"F1", Extended(scan::kF1)},
    {"F2", Extended(scan::kF2)},
    {"F3", Extended(scan::kF3)},
    {"F4", Extended(scan::kF4)},
    {"F5", Extended(scan::kF5)},
    {"F6", Extended(scan::kF6)},
    {"F7", Extended(scan::kF7)},
    {"F8", Extended(scan::kF8)},
    {"F9", Extended(scan::kF9)},
    {"F10", Extended(scan::kF10)},
    {"F11", Extended(scan::kF11)},
    {"F12", Extended(scan::kF12)},
    {"Up", Extended(scan::kUp)},
    {"Down", Extended(scan::kDown)},
    {"Left", Extended(scan::kLeft)},
    {"Right", Extended(scan::kRight)},
    {"Home", Extended(scan::kHome)},
    {"End", Extended(scan::kEnd)},
    {"PgUp", Extended(scan::kPgUp)},
    {"PgDn", Extended(scan::kPgDn)},
    {"Ins", Extended(scan::kIns)},
    {"Del", Extended(scan::kDel)},
}};

[[noreturn]] void Reject(std::string_view script, std::string_view why) {
  throw std::invalid_argument("key script \"" + std::string(script) + "\": " + std::string(why));
}

// "0xNN" as a byte, or nullopt.
std::optional<Code> ParseByte(std::string_view text) {
  // Exactly four characters, so the two digits read below exist; "0x7" and "0x007F" both fail
  // here.
  if (text.size() != 4 || !text.starts_with("0x")) return std::nullopt;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data() + 2, text.data() + 4, value, 16);
  // from_chars stops at the first character that is no hex digit and still reports success, so the
  // end is checked as well: "0x1G" reads the 1 and is refused here.
  if (error != std::errc{} || end != text.data() + 4) return std::nullopt;
  return static_cast<Code>(value);
}

// Break has no entry in the table: its result keeps a default Key and sets is_break. "Ext:0x54" is
// too long for the first ParseByte, then passes the second one as "0x54".
std::optional<ScriptedKey> NamedKey(std::string_view name) {
  if (name == "Break") return ScriptedKey{{}, true};
  for (const auto& [key_name, key] : kNamedKeys) {
    if (key_name == name) return ScriptedKey{key};
  }
  if (const std::optional<Code> code = ParseByte(name)) return ScriptedKey{Plain(*code)};
  if (name.starts_with("Ext:")) {
    if (const std::optional<Code> code = ParseByte(name.substr(4))) {
      return ScriptedKey{Extended(*code)};
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<ScriptedKey> ParseKeyScript(std::string_view script) {
  std::vector<ScriptedKey> keys;
  for (std::size_t i = 0; i < script.size();) {
    if (script[i] == '<') {
      const std::size_t close = script.find('>', i);
      if (close == std::string_view::npos) Reject(script, "a '<' without its '>'");
      // For "<F1>" at i = 0, close is 3 and the name is the 2 characters from 1. An empty "<>"
      // matches no name and is rejected.
      const std::optional<ScriptedKey> key = NamedKey(script.substr(i + 1, close - i - 1));
      if (!key) Reject(script, "unknown key name " + std::string(script.substr(i, close - i + 1)));
      keys.push_back(*key);
      i = close + 1;
      continue;
    }
    const Utf8Step step = DecodeUtf8(script, i);
    const std::optional<Code> code = DisplayCodeOf(step.character);
    if (!code) Reject(script, "a character outside the display set (or not precomposed)");
    keys.push_back(ScriptedKey{Plain(*code)});
    // Moves on by the bytes the character took; a step of one would land inside a multi-byte
    // letter.
    i += step.length;
  }
  return keys;
}

}  // namespace vantole
