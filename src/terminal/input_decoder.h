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

// A letter is a key once the read that brings it ends: the marks that come with it are composed
// into it first. A combining mark of a later read, however late, is the mark key that types it
// after the letter (U+0303 is '~'), as long as that letter is still the last key out: the word
// entry then composes the two as it composes a typed mark. (Marks in an order that no key can
// follow take the letter back with Backspace and give the composed one.) A character cut by the
// end of a read waits for its last byte however long it takes. The Ctrl-C byte gives kBreakKey,
// apart from every letter. Escape sequences and strings of any length give at most their key, and
// none of their bytes land anywhere else.
class InputDecoder {
 public:
  // How long bytes that may still grow (a lone Esc, a cut sequence) wait for more before they are
  // taken as they are.
  static constexpr InputTime kQuietTime{25};

  void Feed(std::string_view bytes, InputTime now);
  // The next key that the bytes so far decide, `now` telling how long the input has been quiet.
  std::optional<Key> Next(InputTime now);
  // When Next will decide the bytes it holds even if no more come; nullopt when it holds none, or
  // only a cut character, which waits for the rest.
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
  bool DecodeUtf8();
  bool Skip();
  // Whether the bytes held are the start of a character, with more bytes to come.
  bool HoldsCutCharacter() const;
  void TakeCharacter(char32_t character);
  // Gives the keys that put the letter shown right for a mark of a later read, which text_ now
  // ends with; false when the letter and its marks make no one character.
  bool TakeLateMark(char32_t mark);
  // Gives the key of the text when it is not out yet.
  void ShowText();
  // Shows the text and closes it to further marks.
  void CloseText();
  void Emit(Key key);

  std::string bytes_;  // not decoded yet
  Skipping skipping_ = Skipping::kNothing;
  std::u32string text_;      // a character and the marks that came with it
  bool text_shown_ = false;  // its letter's key is out, and the last key: later marks follow it
  Key shown_{};              // that key, as the marks so far have made it
  bool waiting_for_character_ = false;  // quiet, with only a cut character held
  std::deque<Key> keys_;                // decoded, not taken
  InputTime last_input_{};
};

}  // namespace vantole
