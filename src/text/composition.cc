#include "text/composition.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "text/display_literal.h"

namespace vantole {

namespace {

// Two halves each, as the table has always been kept: the tones on plain vowels and the vowel
// marks, then the tones on marked vowels and the letter doublings.
constexpr TextView kKeysFirst =
    "a'a`a?a~a.e'e`e?e~e.i'i`i?i~i.o'o`o?o~o.u'u`u?u~u.y'y`y?y~y.a^a(e^o^o+u+"_dc;
constexpr TextView kKeysSecond =
    "â'â`â?â~â.ă'ă`ă?ă~ă.ê'ê`ê?ê~ê.ô'ô`ô?ô~ô.ơ'ơ`ơ?ơ~ơ.ư'ư`ư?ư~ư.ddd-aaeeoouu"_dc;
constexpr TextView kResultsFirst =
    "á à ả ã ạ é è ẻ ẽ ẹ í ì ỉ ĩ ị ó ò ỏ õ ọ ú ù ủ ũ ụ ý ỳ ỷ ỹ ỵ â ă ê ô ơ ư ấ ầ "_dc;
constexpr TextView kResultsSecond =
    "ẩ ẫ ậ ắ ằ ẳ ẵ ặ ế ề ể ễ ệ ố ồ ổ ỗ ộ ớ ờ ở ỡ ợ ứ ừ ử ữ ự đ đ ă ê ơ ư "_dc;

static_assert(kKeysFirst.size() == 72 && kKeysSecond.size() == 72);
static_assert(kResultsFirst.size() == 76 && kResultsSecond.size() == 68);

constexpr Code KeyAt(std::size_t i) {
  return static_cast<Code>(i < kKeysFirst.size() ? kKeysFirst[i]
                                                 : kKeysSecond[i - kKeysFirst.size()]);
}

// For each code, whether it stands first (bit 1) or second (bit 2) in two codes next to each other
// in the keys: a letter and a key that compose must be both. Most letters typed are neither, and
// are told so without the search.
constexpr std::array<std::uint8_t, 256> kPlaceInKeys = [] {
  std::array<std::uint8_t, 256> places{};
  for (std::size_t i = 0; i + 1 < kKeysFirst.size() + kKeysSecond.size(); ++i) {
    places[KeyAt(i)] |= 1;
    places[KeyAt(i + 1)] |= 2;
  }
  return places;
}();

}  // namespace

const Text& CompositionKeys() {
  static const Text keys = Text(kKeysFirst) + Text(kKeysSecond);
  return keys;
}

const Text& CompositionResults() {
  static const Text results = Text(kResultsFirst) + Text(kResultsSecond);
  return results;
}

bool ComposeMark(Code letter, Code& key) {
  if ((kPlaceInKeys[letter] & 1) == 0 || (kPlaceInKeys[key] & 2) == 0) return false;
  const char pair[] = {static_cast<char>(letter), static_cast<char>(key)};
  const std::size_t p = CompositionKeys().find(TextView(pair, 2));
  if (p == Text::npos || CompositionResults()[p] == ' ') return false;
  key = CodeAt(CompositionResults(), p);
  return true;
}

}  // namespace vantole
