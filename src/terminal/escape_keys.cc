#include "terminal/escape_keys.h"

#include <array>
#include <charconv>
#include <vector>

namespace vantole {

namespace {

// What the PC keyboard gives for a key alone and with Shift, Ctrl or Alt.
struct PcKey {
  Code plain, shift, ctrl, alt;
};

// F1 to F10 run on from F1's codes, F11 and F12 from F11's.
constexpr std::array<PcKey, 12> FunctionKeys() {
  std::array<PcKey, 12> keys{};
  for (Code n = 0; n < 12; ++n) {
    keys[n] = n < 10
                  ? PcKey{static_cast<Code>(scan::kF1 + n), static_cast<Code>(scan::kShiftF1 + n),
                          static_cast<Code>(scan::kCtrlF1 + n), static_cast<Code>(scan::kAltF1 + n)}
                  : PcKey{static_cast<Code>(scan::kF11 + n - 10),
                          static_cast<Code>(scan::kShiftF11 + n - 10),
                          static_cast<Code>(scan::kCtrlF11 + n - 10),
                          static_cast<Code>(scan::kAltF11 + n - 10)};
  }
  return keys;
}
constexpr std::array<PcKey, 12> kFunctionKeys = FunctionKeys();

// A cursor key: Shift leaves it as it is.
constexpr PcKey CursorKey(Code plain, Code ctrl) {
  return {plain, plain, ctrl, static_cast<Code>(plain + scan::kAltCursorOffset)};
}
constexpr PcKey kHome = CursorKey(scan::kHome, scan::kCtrlHome);
constexpr PcKey kUp = CursorKey(scan::kUp, scan::kCtrlUp);
constexpr PcKey kPgUp = CursorKey(scan::kPgUp, scan::kCtrlPgUp);
constexpr PcKey kLeft = CursorKey(scan::kLeft, scan::kCtrlLeft);
constexpr PcKey kRight = CursorKey(scan::kRight, scan::kCtrlRight);
constexpr PcKey kEnd = CursorKey(scan::kEnd, scan::kCtrlEnd);
constexpr PcKey kDown = CursorKey(scan::kDown, scan::kCtrlDown);
constexpr PcKey kPgDn = CursorKey(scan::kPgDn, scan::kCtrlPgDn);
constexpr PcKey kIns = CursorKey(scan::kIns, scan::kCtrlIns);
constexpr PcKey kDel = CursorKey(scan::kDel, scan::kCtrlDel);

// The xterm modifier parameter is 1 + a bit set: 1 Shift, 2 Alt, 4 Ctrl (8 Meta is ignored).
// The PC gives Alt precedence over Ctrl, and Ctrl over Shift.
Key WithModifier(const PcKey& key, int modifier) {
  const int bits = modifier > 1 ? (modifier - 1) & 7 : 0;
  if (bits & 2) return Extended(key.alt);
  if (bits & 4) return Extended(key.ctrl);
  if (bits & 1) return Extended(key.shift);
  return Extended(key.plain);
}

// The numbers between semicolons; an empty number counts as 1, as terminals mean it.
std::vector<int> NumbersOf(std::string_view parameters) {
  std::vector<int> numbers;
  while (true) {
    const std::size_t end = std::min(parameters.find(';'), parameters.size());
    int number = 1;
    const std::string_view digits = parameters.substr(0, end);
    if (!digits.empty()) {
      const auto [rest, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), number);
      if (error != std::errc() || rest != digits.data() + digits.size()) return {};
    }
    numbers.push_back(number);
    if (end == parameters.size()) return numbers;
    parameters.remove_prefix(end + 1);
  }
}

const PcKey* KeyOfTilde(int number) {
  switch (number) {
    case 1:
    case 7:
      return &kHome;
    case 2:
      return &kIns;
    case 3:
      return &kDel;
    case 4:
    case 8:
      return &kEnd;
    case 5:
      return &kPgUp;
    case 6:
      return &kPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return &kFunctionKeys[number - 11];
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return &kFunctionKeys[number - 12];
    case 23:
    case 24:
      return &kFunctionKeys[number - 13];
    default:
      return nullptr;
  }
}

const PcKey* KeyOfLetter(char letter) {
  switch (letter) {
    case 'A':
      return &kUp;
    case 'B':
      return &kDown;
    case 'C':
      return &kRight;
    case 'D':
      return &kLeft;
    case 'H':
      return &kHome;
    case 'F':
      return &kEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return &kFunctionKeys[letter - 'P'];
    default:
      return nullptr;
  }
}

// rxvt's cursor keys: Shift (Esc [ a) and Ctrl (Esc O a).
const PcKey* KeyOfRxvtArrow(char letter) {
  switch (letter) {
    case 'a':
      return &kUp;
    case 'b':
      return &kDown;
    case 'c':
      return &kRight;
    case 'd':
      return &kLeft;
    default:
      return nullptr;
  }
}

// rxvt ends a ~ sequence in $ for Shift, ^ for Ctrl, @ for both.
int RxvtModifier(char final_byte) {
  switch (final_byte) {
    case '$':
      return 2;
    case '^':
      return 5;
    case '@':
      return 6;
    default:
      return 1;
  }
}

}  // namespace

std::optional<Key> KeyOfSequence(const EscapeSequence& sequence) {
  const char final_byte = sequence.final_byte;
  if (sequence.introducer == Introducer::kLinuxFunction) {
    if (!sequence.parameters.empty() || final_byte < 'A' || final_byte > 'E') return std::nullopt;
    return Extended(kFunctionKeys[final_byte - 'A'].plain);
  }
  const std::vector<int> numbers = NumbersOf(sequence.parameters);
  if (numbers.empty()) return std::nullopt;
  const bool csi = sequence.introducer == Introducer::kCsi;
  if (csi && (final_byte == '~' || final_byte == '$' || final_byte == '^' || final_byte == '@')) {
    const PcKey* key = KeyOfTilde(numbers[0]);
    if (key == nullptr) return std::nullopt;
    const int modifier = numbers.size() > 1 ? numbers[1] : RxvtModifier(final_byte);
    return WithModifier(*key, modifier);
  }
  if (const PcKey* key = KeyOfRxvtArrow(final_byte)) return WithModifier(*key, csi ? 2 : 5);
  const PcKey* key = KeyOfLetter(final_byte);
  if (key == nullptr) return std::nullopt;
  // "Esc [ 1 ; 5 A" in xterm; older terminals send the modifier alone, as in "Esc O 5 A".
  return WithModifier(*key, numbers.size() > 1 ? numbers[1] : numbers[0]);
}

std::optional<Key> AltKeyOf(char character) {
  // The letter keys, row by row.
  static constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr Code kRowStarts[] = {scan::kAltQ, scan::kAltA, scan::kAltZ};
  if (character >= '1' && character <= '9')
    return Extended(static_cast<Code>(scan::kAlt1 + character - '1'));
  if (character == '0') return Extended(scan::kAlt0);
  const char lower = character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
  for (int row = 0; row < 3; ++row) {
    const std::size_t at = kRows[row].find(lower);
    if (at != std::string_view::npos && lower != '\0') {
      return Extended(static_cast<Code>(kRowStarts[row] + at));
    }
  }
  return std::nullopt;
}

}  // namespace vantole
