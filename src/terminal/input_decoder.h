// Turns the bytes that a terminal sends into PC keys. Pure: bytes and the time they came in, keys
// out, no I/O, so that every byte sequence can be tested alone.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"

namespace vantole {

// Time on any steady clock; only differences count.
using InputTime = std::chrono::milliseconds;

class InputDecoder {
 public:
  // How long bytes that may still grow (a lone Esc, a cut sequence or character, a letter that a
  // combining mark may follow) wait for more before they are taken as they are.
  static constexpr InputTime kQuietTime{25};

  void Feed(std::string_view bytes, InputTime now);
  // The next key that the bytes so far decide, `now` telling how long the input has been quiet.
  std::optional<Key> Next(InputTime now);
  // When Next will decide the bytes it holds even if no more come; nullopt when it holds none.
  std::optional<InputTime> Deadline() const;
  // Forgets every byte and key not yet taken.
  void Clear();

 private:
  void Decode(bool quiet);
  // Each returns false when it must wait for more bytes.
  bool DecodeEscape(bool quiet);
  bool DecodeSequence(bool quiet);
  bool DecodeUtf8(bool quiet);
  void TakeCharacter(char32_t character);
  void FlushText();
  void Emit(Key key);

  std::string bytes_;     // not decoded yet
  std::u32string text_;   // a character and the combining marks that followed it so far
  std::deque<Key> keys_;  // decoded, not taken
  InputTime last_input_{};
};

}  // namespace vantole
