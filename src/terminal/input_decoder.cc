#include "terminal/input_decoder.h"

#include "terminal/escape_keys.h"
#include "terminal/text_keys.h"
#include "text/control_codes.h"
#include "text/letter_table.h"
#include "text/utf8.h"

namespace vantole {

namespace {

constexpr char kEsc = 0x1B;
// Ctrl-@ (Ctrl-Space, Ctrl-2) is the byte 0, which as a plain key would be taken for a break.
// The PC gives it no character either, only its scan code.
constexpr Key kCtrlAt = Extended(0x03);
// Longer sequences than this are no key that any terminal sends: dropped rather than held.
constexpr std::size_t kLongestSequence = 32;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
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
}

std::optional<Key> InputDecoder::Next(InputTime now) {
  if (keys_.empty()) Decode(now - last_input_ >= kQuietTime);
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<InputTime> InputDecoder::Deadline() const {
  if (bytes_.empty() && text_.empty()) return std::nullopt;
  return last_input_ + kQuietTime;
}

void InputDecoder::Clear() {
  bytes_.clear();
  text_.clear();
  keys_.clear();
}

void InputDecoder::Decode(bool quiet) {
  while (!bytes_.empty()) {
    const auto byte = static_cast<unsigned char>(bytes_[0]);
    if (byte == kEsc) {
      if (!DecodeEscape(quiet)) return;
    } else if (byte >= 0x80) {
      if (!DecodeUtf8(quiet)) return;
    } else {
      bytes_.erase(0, 1);
      if (byte >= 0x20 && byte < 0x7F) {
        TakeCharacter(byte);
      } else if (byte == '\r' || byte == '\n') {
        Emit(Plain(kEnter));
      } else if (byte == 0x7F) {
        Emit(Plain(kBackspace));
      } else if (byte == 0) {
        Emit(kCtrlAt);
      } else {
        Emit(Plain(byte));
      }
    }
  }
  if (quiet) FlushText();
}

bool InputDecoder::DecodeEscape(bool quiet) {
  if (bytes_.size() == 1) {
    if (!quiet) return false;
    bytes_.clear();
    Emit(Plain(27));
    return true;
  }
  const char next = bytes_[1];
  if (next == '[' || next == 'O') return DecodeSequence(quiet);
  if (const std::optional<Key> alt = AltKeyOf(next)) {
    bytes_.erase(0, 2);
    Emit(*alt);
    return true;
  }
  // Esc before anything else is a key of its own; what follows is read afresh.
  bytes_.erase(0, 1);
  Emit(Plain(27));
  return true;
}

bool InputDecoder::DecodeSequence(bool quiet) {
  Introducer introducer = bytes_[1] == '[' ? Introducer::kCsi : Introducer::kSs3;
  std::size_t start = 2;
  if (introducer == Introducer::kCsi && bytes_.size() > 2 && bytes_[2] == '[') {
    introducer = Introducer::kLinuxFunction;
    start = 3;
  }
  std::size_t end = start;
  while (end < bytes_.size() && end < kLongestSequence) {
    const auto byte = static_cast<unsigned char>(bytes_[end]);
    // rxvt ends its Shift forms in '$', which elsewhere would not end a sequence.
    if ((byte >= 0x40 && byte <= 0x7E) || byte == '$') {
      const EscapeSequence sequence{introducer, std::string_view(bytes_).substr(start, end - start),
                                    bytes_[end]};
      const std::optional<Key> key = KeyOfSequence(sequence);
      bytes_.erase(0, end + 1);
      if (key) Emit(*key);
      return true;
    }
    if (byte < 0x20 || byte > 0x3F || introducer == Introducer::kLinuxFunction) {
      // Cut short by a byte that cannot be part of it: dropped, and that byte read afresh.
      bytes_.erase(0, end);
      return true;
    }
    ++end;
  }
  if (end < kLongestSequence && !quiet) return false;
  bytes_.erase(0, end);
  return true;
}

bool InputDecoder::DecodeUtf8(bool quiet) {
  const Utf8Step step = vantole::DecodeUtf8(bytes_, 0);
  if (step.character != kInvalidUtf8) {
    TakeCharacter(step.character);
    bytes_.erase(0, step.length);
    return true;
  }
  // A lead byte with only continuation bytes after it may be a character cut by the read.
  const auto lead = static_cast<unsigned char>(bytes_[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  std::size_t have = 1;
  while (have < bytes_.size() && have < length && IsContinuation(bytes_[have])) ++have;
  const bool may_grow = lead >= 0xC2 && lead <= 0xF4 && have == bytes_.size() && have < length;
  if (may_grow && !quiet) return false;
  // Broken: a lead and the continuation bytes it took are one character outside the set, and so
  // is each byte that starts no character.
  if (lead < 0xC2 || lead > 0xF4) have = 1;
  bytes_.erase(0, have);
  FlushText();
  Emit(kForeignCharacterKey);
  return true;
}

void InputDecoder::TakeCharacter(char32_t character) {
  if (!text_.empty() && IsCombiningMark(character)) {
    text_ += character;
    return;
  }
  FlushText();
  if (MayTakeMarks(character)) {
    text_ = character;
  } else {
    keys_.push_back(Plain(*DisplayCodeOf(character)));
  }
}

void InputDecoder::FlushText() {
  if (text_.empty()) return;
  for (const Key key : KeysOfText(text_)) keys_.push_back(key);
  text_.clear();
}

void InputDecoder::Emit(Key key) {
  FlushText();
  keys_.push_back(key);
}

}  // namespace vantole
