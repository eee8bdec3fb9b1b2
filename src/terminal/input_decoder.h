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

// A letter is a key as soon as it comes; a combining mark that follows it within the quiet time
// takes it back with Backspace and gives the composed letter instead. The Ctrl-C byte gives
// kBreakKey, apart from every letter. Escape sequences and strings of any length give at most
// their key, and none of their bytes land anywhere else.
class InputDecoder {
 public:
  // How long bytes that may still grow (a lone Esc, a cut sequence or character) wait for more
  // before they are taken as they are, and how long a letter stays open to combining marks.
  static constexpr InputTime kQuietTime{25};

  void Feed(std::string_view bytes, InputTime now);
  // The next key that the bytes so far decide, `now` telling how long the input has been quiet.
  std::optional<Key> Next(InputTime now);
  // When Next will decide the bytes it holds even if no more come; nullopt when it holds none.
  std::optional<InputTime> Deadline() const;
  // Forgets every byte and key not yet taken.
  void Clear();

 private:
  // What is being passed over without a key: the rest of a sequence too long to be one, or a
  // control string (OSC, DCS, SOS, PM, APC) up to its end.
  enum class Skipping { kNothing, kSequence, kString };

  void Decode(bool quiet);
  void DecodeByte(unsigned char byte);
  // Each returns false when it must wait for more bytes.
  bool DecodeEscape(bool quiet);
  bool DecodeSequence(bool quiet);
  bool DecodeUtf8(bool quiet);
  bool Skip();
  void TakeCharacter(char32_t character);
  // Gives the keys of the text that are not out yet, taking back the letter shown for it when a
  // mark has changed it since.
  void ShowText();
  // Shows the text and closes it to further marks.
  void CloseText();
  void Emit(Key key);

  std::string bytes_;  // not decoded yet
  Skipping skipping_ = Skipping::kNothing;
  std::u32string text_;           // a character and the marks that followed it so far
  std::size_t shown_length_ = 0;  // how much of text_ its key shows; 0 before it is shown
  Key shown_{};                   // that key
  InputTime text_time_{};         // when text_ last grew
  std::deque<Key> keys_;          // decoded, not taken
  InputTime last_input_{};
};

}  // namespace vantole
