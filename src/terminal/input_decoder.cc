#include "terminal/input_decoder.h"

#include <vector>

#include "terminal/escape_keys.h"
#include "terminal/text_keys.h"
#include "text/composition.h"
#include "text/control_codes.h"
#include "text/letter_table.h"
#include "text/letters.h"
#include "text/utf8.h"

namespace vantole {

namespace {

// Ctrl-@ (Ctrl-Space, Ctrl-2) is the byte 0, which as a plain key would be taken for a break.
// The PC gives it no character either, only its scan code.
constexpr Key kCtrlAtKey = Extended(scan::kCtrlAt);
// Longer sequences than this are no key that any terminal sends: passed over, not held.
constexpr std::size_t kLongestSequence = 32;
// What follows Esc to start a sequence, and a control string, and to end a string.
constexpr char kCsi = '[', kSs3 = 'O', kStringTerminator = '\\';
constexpr std::string_view kStringStarts = "]PX^_";  // OSC, DCS, SOS, PM, APC

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The lead byte at the start of some bytes and the continuation bytes after it, as far as the
// character reaches.
struct CharacterStart {
  std::size_t have;    // how many bytes they take
  std::size_t length;  // how many the character takes; 0 for a byte that leads no character
};

CharacterStart StartOfCharacter(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0xC2 || lead > 0xF4) return {1, 0};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  std::size_t have = 1;
  while (have < bytes.size() && have < length && IsContinuation(bytes[have])) ++have;
  return {have, length};
}

// The parameter and intermediate bytes of a sequence, and the final bytes that end it.
bool IsWithinSequence(unsigned char byte) {
  return byte >= 0x20 && byte <= 0x3F;
}
bool IsFinal(unsigned char byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

// Characters after which a combining mark may still come; the rest are keys at once.
bool MayTakeMarks(char32_t character) {
  return character >= 0x80 || (character >= 'A' && character <= 'Z') ||
         (character >= 'a' && character <= 'z');
}

}  // namespace

void InputDecoder::Feed(std::string_view bytes, InputTime now) {
  if (bytes.empty()) return;
  bytes_.append(bytes);
  last_input_ = now;
  waiting_for_character_ = false;
}

std::optional<Key> InputDecoder::Next(InputTime now) {
  if (keys_.empty()) Decode(now - last_input_ >= kQuietTime);
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<InputTime> InputDecoder::Deadline() const {
  if (waiting_for_character_ || (bytes_.empty() && skipping_ == Skipping::kNothing)) {
    return std::nullopt;
  }
  return last_input_ + kQuietTime;
}

void InputDecoder::Clear() {
  bytes_.clear();
  skipping_ = Skipping::kNothing;
  text_.clear();
  text_shown_ = false;
  waiting_for_character_ = false;
  keys_.clear();
}

void InputDecoder::Decode(bool quiet) {
  while (!bytes_.empty()) {
    const auto byte = static_cast<unsigned char>(bytes_[0]);
    bool decided = true;
    if (skipping_ != Skipping::kNothing) {
      decided = Skip();
    } else if (byte == kEscape) {
      decided = DecodeEscape(quiet);
    } else if (byte >= 0x80) {
      decided = DecodeUtf8();
    } else {
      bytes_.erase(0, 1);
      DecodeByte(byte);
    }
    if (!decided) {
      if (!quiet || HoldsCutCharacter()) break;
      // Silence ends what was being passed over, with whatever of it is still held.
      bytes_.clear();
      skipping_ = Skipping::kNothing;
    }
  }
  if (quiet) skipping_ = Skipping::kNothing;
  // A letter is shown when the read ends with it; a cut character after it is waited for first,
  // for as long as the input is not quiet.
  waiting_for_character_ = quiet && !bytes_.empty();
  if (bytes_.empty() || waiting_for_character_) ShowText();
}

void InputDecoder::DecodeByte(unsigned char byte) {
  if (byte >= 0x20 && byte < kDelete) {
    TakeCharacter(byte);
  } else if (byte == kCarriageReturn) {
    // Only CR is Enter: Ctrl-J (a line feed) stays code 10, a key that the program ignores.
    Emit(Plain(kEnter));
  } else if (byte == kDelete) {
    Emit(Plain(kBackspace));
  } else if (byte == kCtrlC) {
    Emit(kBreakKey);
  } else if (byte == 0) {
    Emit(kCtrlAtKey);
  } else {
    Emit(Plain(byte));
  }
}

bool InputDecoder::DecodeEscape(bool quiet) {
  if (bytes_.size() == 1) {
    if (!quiet) return false;
    bytes_.clear();
    Emit(Plain(kEscape));
    return true;
  }
  const char next = bytes_[1];
  if (next == kCsi || next == kSs3) return DecodeSequence(quiet);
  if (kStringStarts.find(next) != std::string_view::npos) {
    // Alone, these are Alt with a key; with more after them in the same read, a string.
    if (bytes_.size() == 2 && !quiet) return false;
    if (bytes_.size() > 2) {
      bytes_.erase(0, 2);
      skipping_ = Skipping::kString;
      return true;
    }
  }
  if (const std::optional<Key> alt = AltKeyOf(next)) {
    bytes_.erase(0, 2);
    Emit(*alt);
    return true;
  }
  // Esc before anything else is a key of its own; what follows is read afresh.
  bytes_.erase(0, 1);
  Emit(Plain(kEscape));
  return true;
}

bool InputDecoder::DecodeSequence(bool quiet) {
  Introducer introducer = bytes_[1] == kCsi ? Introducer::kCsi : Introducer::kSs3;
  std::size_t start = 2;
  if (introducer == Introducer::kCsi && bytes_.size() > 2 && bytes_[2] == kCsi) {
    introducer = Introducer::kLinuxFunction;
    start = 3;
  }
  std::size_t end = start;
  while (end < bytes_.size() && end < kLongestSequence) {
    const auto byte = static_cast<unsigned char>(bytes_[end]);
    // rxvt ends its Shift forms in '$', which elsewhere would not end a sequence.
    if (IsFinal(byte) || byte == '$') {
      const EscapeSequence sequence{introducer, std::string_view(bytes_).substr(start, end - start),
                                    bytes_[end]};
      const std::optional<Key> key = KeyOfSequence(sequence);
      bytes_.erase(0, end + 1);
      if (key) Emit(*key);
      return true;
    }
    if (!IsWithinSequence(byte) || introducer == Introducer::kLinuxFunction) {
      // Cut short by a byte that cannot be part of it: dropped, and that byte read afresh.
      bytes_.erase(0, end);
      return true;
    }
    ++end;
  }
  if (end < kLongestSequence && !quiet) return false;
  // Cut off by silence it is dropped; too long to be a key, the rest of it is passed over.
  if (end == kLongestSequence) skipping_ = Skipping::kSequence;
  bytes_.erase(0, end);
  return true;
}

bool InputDecoder::Skip() {
  std::size_t at = 0;
  while (at < bytes_.size() && skipping_ != Skipping::kNothing) {
    const auto byte = static_cast<unsigned char>(bytes_[at]);
    if (skipping_ == Skipping::kSequence) {
      if (IsWithinSequence(byte)) {
        ++at;
        continue;
      }
      // Its final byte ends it; any other byte cuts it short and is read afresh.
      if (IsFinal(byte)) ++at;
      skipping_ = Skipping::kNothing;
    } else if (byte == kEscape) {
      // Esc \ ends a string; Esc before anything else ends it too and starts afresh.
      if (at + 1 == bytes_.size()) break;
      if (bytes_[at + 1] == kStringTerminator) at += 2;
      skipping_ = Skipping::kNothing;
    } else {
      ++at;
      // xterm ends a string with a bell too; Cancel and Substitute break any string off.
      if (byte == kBell || byte == kCancel || byte == kSubstitute) skipping_ = Skipping::kNothing;
    }
  }
  bytes_.erase(0, at);
  return skipping_ == Skipping::kNothing || bytes_.empty();
}

bool InputDecoder::HoldsCutCharacter() const {
  if (bytes_.empty() || skipping_ != Skipping::kNothing) return false;
  const CharacterStart start = StartOfCharacter(bytes_);
  return start.have == bytes_.size() && start.have < start.length;
}

bool InputDecoder::DecodeUtf8() {
  const Utf8Step step = vantole::DecodeUtf8(bytes_, 0);
  if (step.character != kInvalidUtf8) {
    TakeCharacter(step.character);
    bytes_.erase(0, step.length);
    return true;
  }
  if (HoldsCutCharacter()) return false;
  // Broken: a lead and the continuation bytes it took are one character outside the set, and so
  // is each byte that starts no character.
  bytes_.erase(0, StartOfCharacter(bytes_).have);
  Emit(kForeignCharacterKey);
  return true;
}

void InputDecoder::TakeCharacter(char32_t character) {
  if (!text_.empty() && IsCombiningMark(character)) {
    text_ += character;
    if (!text_shown_ || TakeLateMark(character)) return;
    text_.pop_back();
  }
  CloseText();
  if (MayTakeMarks(character)) {
    text_ = character;
  } else {
    keys_.push_back(Plain(*DisplayCodeOf(character)));
  }
}

bool InputDecoder::TakeLateMark(char32_t mark) {
  const std::vector<Key> composed = KeysOfText(text_);
  if (composed.size() != 1) return false;
  const std::optional<Code> key = MarkKeyOf(mark);
  Code typed = key.value_or(0);
  if (key && ComposeMark(FoldCase(shown_.code), typed) &&
      typed == FoldCase(composed.front().code)) {
    keys_.push_back(Plain(*key));
  } else {
    // Marks in an order that no key after the letter shown can follow (the dot below before the
    // circumflex, as Unicode orders them), or that make a letter outside the set (ñ): the letter
    // shown is taken back, as it would not have been typed.
    keys_.push_back(Plain(kBackspace));
    keys_.push_back(composed.front());
  }
  shown_ = composed.front();
  if (shown_ == kForeignCharacterKey) {
    text_.clear();
    text_shown_ = false;
  }
  return true;
}

void InputDecoder::ShowText() {
  if (text_.empty() || text_shown_) return;
  const std::vector<Key> keys = KeysOfText(text_);
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  // Only a letter of the set takes later marks: after anything else they are keys alone.
  text_shown_ = keys.size() == 1 && keys.front() != kForeignCharacterKey;
  if (text_shown_) {
    shown_ = keys.front();
  } else {
    text_.clear();
  }
}

void InputDecoder::CloseText() {
  ShowText();
  text_.clear();
  text_shown_ = false;
}

void InputDecoder::Emit(Key key) {
  CloseText();
  keys_.push_back(key);
}

}  // namespace vantole
